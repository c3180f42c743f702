/*
 * Ties an object's pose to a back-end body that exists only while the component is on. Moves made
 * by the game come in through `OnMoved`, which queues the body, and `ReadObject`, which teleports
 * it. The result of a step goes out through `CaptureStep` and then `WriteObject`. An object that
 * still stands at `_shown` has not been moved by anything else, and this comparison decides which
 * side has the newer pose.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Backend::ToBullet;
using Backend::ToEngine;

Pose PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Table<Rigidbody> table) {
    table.Field<&Rigidbody::mass>("mass");
    table.Field<&Rigidbody::drag>("drag");
    table.Field<&Rigidbody::angularDrag>("angularDrag");
    table.Field<&Rigidbody::gravityScale>("gravityScale");
    table.Field<&Rigidbody::constantForce>("constantForce");
    table.Field<&Rigidbody::isKinematic>("isKinematic");
    table.Field<&Rigidbody::lockToPlane>("lockToPlane");
    table.Field<&Rigidbody::freezeRotation>("freezeRotation");
    table.Field<&Rigidbody::interpolate>("interpolate");
    table.Field<&Rigidbody::startVelocity>("startVelocity");
    table.Method<&Rigidbody::SetKinematic>("SetKinematic");
}

// A component that is switched off has no `_body` and is passed over, so the search goes on
// upward. The result is null when nothing above has a body either.
Ref<Rigidbody> Rigidbody::Around(const SceneObject& object) {
    const Ref<Rigidbody> own = object.Get<Rigidbody>();
    if (own && own->_body) return own;
    return object.Parent() ? Around(*object.Parent()) : nullptr;
}

// `settings` may be this very object, as in `SetMass`. Without a body only the fields change, and
// `OnEnable` builds the body from them later.
void Rigidbody::Configure(const BodySettings& settings) {
    static_cast<BodySettings&>(*this) = settings;
    if (_body) _body->Configure(settings);
}

void Rigidbody::SetMass(float kilograms) {
    mass = kilograms;
    Configure(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    Configure(*this);
}

Vec3 Rigidbody::Position() const {
    // Once something else has moved the object, its own position is newer than `_current`, even if
    // `ReadObject` has not run yet.
    return _body && PoseOf(Owner()) == _shown ? _current.position : Owner().Position();
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!_body || !isKinematic) return Owner().SetPosition(position);
    // A pending move has to be taken in first, as the target keeps the rotation in `_current`.
    ReadObject();
    _body->MoveTo({position, _current.rotation});
    _isMoveRequested = true;
}

Vec3 Rigidbody::Velocity() const {
    return _body ? ToEngine(_body->Rigid().getLinearVelocity()) : Vec3(0);
}

Vec3 Rigidbody::AngularVelocity() const {
    return _body ? ToEngine(_body->Rigid().getAngularVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_body) _body->SetVelocity(ToBullet(velocity), _body->Rigid().getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (_body) _body->SetVelocity(_body->Rigid().getLinearVelocity(), ToBullet(velocity));
}

void Rigidbody::AddForce(Vec3 force) {
    if (_body) _body->AddForce(ToBullet(force));
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position) {
    if (!_body) return;
    // The turning effect depends on where the body is, so queued moves must reach it before the
    // force does.
    Simulation::Get().ReadScene();
    _body->AddForceAt(ToBullet(force), ToBullet(position));
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius) {
    const Vec3 away = Position() - centre;
    // Fades linearly: with radius 10 and the body 4 away, 0.6 of the force acts, and from 10
    // outward none.
    const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    AddForce(Normalized(away) * force * share);
}

void Rigidbody::OnEnable() {
    WatchMoves();
    // With all poses equal there is nothing to blend before the first step. `InitialVelocity` also
    // reads `_current`, so this has to come before it.
    _previous = _current = _written = _shown = PoseOf(Owner());
    _body = std::make_unique<Backend::Body>(Simulation::Get().World(), _current, Settings());
    Simulation::Get().Add(*this);
    // The body must exist by now, because `Around` finds only components that have one.
    ReattachColliders();
    if (!isKinematic) SetVelocity(InitialVelocity());
}

void Rigidbody::OnDisable() {
    // Goes first, so that `Around` already passes over this component while the colliders
    // reattach.
    _body.reset();
    Simulation::Get().Remove(*this);
    ReattachColliders();
}

void Rigidbody::OnMoved() {
    if (_body) Simulation::Get().Queue(*this);
}

void Rigidbody::OnParentChanged() {
    Simulation::Get().InvalidateBodyOrder();
}

Vec3 Rigidbody::InitialVelocity() const {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent) return startVelocity;
    const Ref<Rigidbody> carrier = Around(*parent);
    // The carrier's velocity is taken at this body's position, not at the carrier's centre, so a
    // spinning carrier passes on its swing.
    const Vec3 carried = carrier ? ToEngine(carrier->_body->VelocityAt(ToBullet(_current.position))) : Vec3(0);
    return carried + parent->Rotation() * startVelocity;
}

void Rigidbody::ReattachColliders() {
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) collider->Reattach();
}

void Rigidbody::ReadObject() {
    // Cleared even if nothing turns out to have changed, or the next move could not queue the body
    // again.
    _isQueued = false;
    const Pose pose = PoseOf(Owner());
    // A pose equal to `_shown` is the one `WriteObject` left there. Teleporting to it would wipe
    // out `_previous`, and with it the interpolation.
    if (!_body || pose == _shown) return;
    _previous = _current = _written = _shown = pose;
    _body->Teleport(pose);
}

void Rigidbody::CaptureStep() {
    _previous = _current;
    // A kinematic body is read back only after `MovePosition`; otherwise `_current` stays as the
    // object gave it. The exchange stands first so that the request is cleared in every case.
    if (std::exchange(_isMoveRequested, false) || !isKinematic) _current = ToEngine(_body->Transform());
}

void Rigidbody::WriteObject(float fraction) {
    Pose pose = _current;
    // At fraction 0.25 the object stands a quarter of the way from `_previous` to `_current`; from
    // 1 on it gets `_current` itself.
    if (interpolate && fraction < 1 && _previous != _current) {
        pose = {Lerp(_previous.position, pose.position, fraction), Lerp(_previous.rotation, pose.rotation, fraction)};
    }
    // A kinematic body goes along when an object above it moves; a dynamic one has to be put back.
    if (pose == _written && (isKinematic || PoseOf(Owner()) == _shown)) return;
    Owner().SetPosition(pose.position);
    Owner().SetRotation(pose.rotation);
    _written = pose;
    // Read back rather than copied from `pose`: if the object rounds what it is given, a
    // comparison with the exact pose would look like a move by the game.
    _shown = PoseOf(Owner());
}

} // namespace Engine
