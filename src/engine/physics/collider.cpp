/*
 * Keeps one backend shape in step with the collider's fields and its object. Setters, moves and
 * re-parenting do not touch the shape: they raise `_needsGeometry` or `_needsBody` where needed
 * and queue the collider with the simulation. `ReadObject` then does the work, rebuilding only
 * what the flags or a new scale ask for before it places the shape. The shape exists only while
 * the collider is switched on.
 */
#include "engine/physics/collider.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Whether the two differ by more than the rounding that comes with turning an object.
bool Differs(Vec3 a, Vec3 b) {
    // The tolerance is relative to `a`, the fresh value: at a length of 100, differences up to
    // 0.01 are ignored. When `a` is zero, any difference counts.
    constexpr float kTolerance = 1e-4f;
    return glm::length(a - b) > kTolerance * glm::length(a);
}

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Table<Collider> table) {
    table.Field<&Collider::center>("center");
    table.Field<&Collider::isTrigger>("isTrigger");
    table.Field<&Collider::material>("material");
}

Ref<Rigidbody> Collider::Body() const {
    // Until `ReadObject` has run, `_attachedTo` may still name the body from before a
    // re-parenting, so the hierarchy is searched instead.
    return _shape && !_needsBody ? _attachedTo : Rigidbody::Around(Owner());
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    Reshape();
}

void Collider::SetMaterial(Shared<PhysicMaterial> newMaterial) {
    material = std::move(newMaterial);
    Reshape();
}

void Collider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

Bounds Collider::WorldBounds() const {
    const Pose pose{Owner().TransformPoint(center), Owner().Rotation()};
    // Built from the fields and not taken from `_shape`, so changes still waiting in the queue
    // count too. Empty geometry, as from a mesh collider without a mesh, gives a box of no size at
    // the centre.
    const Backend::Geometry geometry = MakeGeometry(Owner().WorldScale());
    if (!geometry) return {pose.position, pose.position};
    btVector3 min, max;
    geometry->getAabb(Backend::ToBullet(pose), min, max);
    return {Backend::ToEngine(min), Backend::ToEngine(max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    if (!_shape) return point;
    Simulation::Get().ReadScene();
    return _shape->ClosestPoint(point);
}

void Collider::Reshape() {
    _needsGeometry = true;
    OnMoved();
}

void Collider::OnEnable() {
    WatchMoves();
    _shape = std::make_unique<Backend::Shape>(Simulation::Get().World(), *this);
    _needsGeometry = true;
    // Has to follow the making of the shape, because `OnMoved` queues nothing without one.
    Reattach();
}

void Collider::OnDisable() {
    Simulation& simulation = Simulation::Get();
    // The exits are looked up by the shape's address, so they are recorded before the shape goes.
    // Delivery comes last, as a listener may destroy this collider.
    simulation.Notices().AddExits(simulation.World().Touches(), *_shape);
    _shape.reset();
    simulation.Notices().Deliver();
}

void Collider::OnMoved() {
    if (_shape) Simulation::Get().Queue(*this);
}

void Collider::Reattach() {
    _needsBody = true;
    OnMoved();
}

void Collider::ReadObject() {
    // Cleared before the early return, so that a collider switched off while queued does not keep
    // the mark.
    _isQueued = false;
    if (!_shape) return;

    const Vec3 scale = Owner().WorldScale();
    // The exchange stands first so that the flag is lowered even when the scale has changed as
    // well.
    if (std::exchange(_needsGeometry, false) || Differs(scale, _scale)) {
        _scale = scale;
        _shape->surface = material ? Surface(*material) : Surface();
        _shape->isTrigger = isTrigger;
        _shape->SetGeometry(MakeGeometry(scale));
    }
    if (std::exchange(_needsBody, false)) _attachedTo = Rigidbody::Around(Owner());

    const Pose offset = Offset();
    // On a body, the old offset is kept while the new one differs only by rounding, so the shape
    // does not creep. A static collider takes its new pose every time.
    if (!_attachedTo || Differs(offset.position, _offset.position) || offset.rotation != _offset.rotation) {
        _offset = offset;
    }
    _shape->Place(_attachedTo ? _attachedTo->_body.get() : nullptr, _offset, Owner().Layer());
}

Pose Collider::Offset() const {
    if (!_attachedTo) return {Owner().TransformPoint(center), Owner().Rotation()};

    // From the local poses, which stay exactly the same while the body moves.
    const SceneObject& top = _attachedTo->Owner();
    // Climbs from the collider to the body's object, which must be at or above it, applying each
    // local pose on the way. The body's own scale comes last, its position and rotation not at
    // all. With a centre at x = 1, a child at x = 3 with scale 2 and a body scale of 2, the offset
    // is (3 + 2 * 1) * 2 = 10.
    Pose offset{center};
    for (const SceneObject* object = &Owner(); object != &top; object = object->Parent().Get()) {
        offset.position = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * offset.position);
        offset.rotation = object->LocalRotation() * offset.rotation;
    }
    offset.position *= top.WorldScale();
    return offset;
}

} // namespace Engine
