/*
 * Wraps a Bullet rigid body that is either dynamic, and moved by forces, or kinematic, and moved
 * along a sweep between two poses. `_transform` is the pose of the body itself, while Bullet holds
 * that of the centre of mass; `_massFrame` leads from one to the other. Changes to shapes or
 * settings only mark the mass as stale, and `UpdateMass` recomputes it when it is needed. Forces
 * gather until `EndStep` clears them.
 */
#include "engine/physics/backend/body.h"

#include <algorithm>
#include <utility>

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/backend/link.h"
#include "engine/physics/backend/mass.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"

namespace Engine::Backend {
namespace {

constexpr btScalar kMinMass = 1e-3;
/// Radians per second.
constexpr btScalar kMaxSpin = 50;
/// A kinematic body that is moved further than this in one step has been put somewhere else, not driven there.
constexpr btScalar kMaxSweep = 4;
constexpr btScalar kAxisTolerance = 1e-6;

const btVector3 kZero(0, 0, 0);

} // namespace

Body::Body(World& world, const Pose& pose, const BodySettings& settings) : _world(world) {
    _rigid.setFlags(0); // no gyroscopic forces
    SetTransform(ToBullet(pose));
    Configure(settings);
    // Comes last, so that the world receives a body that already has its pose and settings.
    _world.Add(*this);
}

Body::~Body() {
    while (!_shapes.empty()) _shapes.back()->Detach();
    while (!_links.empty()) _links.back()->Cut();
    _world.Remove(*this);
}

void Body::Configure(const BodySettings& settings) {
    const bool switchesMode = settings.isKinematic != _settings.isKinematic;
    _settings = settings;
    const btScalar outOfPlane = settings.lockToPlane ? 0 : 1;
    _rigid.setLinearFactor({1, 1, outOfPlane});
    // In the plane a body slides along x and y but turns only about z, the reverse of the linear
    // factor.
    _rigid.setAngularFactor(settings.freezeRotation ? kZero : btVector3(outOfPlane, outOfPlane, 1));
    InvalidateMass();
    // Passes the present velocity through the new factors, which stops motion along an axis that
    // has just been locked.
    if (!switchesMode) return SetVelocity(_rigid.getLinearVelocity(), _rigid.getAngularVelocity());

    // Velocity and a recorded sweep belong to the old mode and must not carry over.
    SetVelocity(kZero, kZero);
    _sweepStart.reset();
    _sweepEnd.reset();
}

bool Body::CanSlide(const btVector3& axis) const {
    // The factor blanks out locked components: for a body locked to the plane, the z axis leaves
    // length 0.
    return IsDynamic() && (axis * _rigid.getLinearFactor()).length2() > kAxisTolerance;
}

bool Body::CanTurn(const btVector3& axis) const {
    return IsDynamic() && (axis * _rigid.getAngularFactor()).length2() > kAxisTolerance;
}

void Body::Teleport(const Pose& pose) {
    // Only the first move since the last step records the start, so several moves make one sweep
    // from the old pose to the latest.
    if (!IsDynamic() && !_sweepStart) _sweepStart = _transform;
    if (IsDynamic()) InvalidateMass(); // the locked axes are the world's
    SetTransform(ToBullet(pose));
}

void Body::SetVelocity(const btVector3& linear, const btVector3& angular) {
    _rigid.setLinearVelocity(linear * _rigid.getLinearFactor());
    _rigid.setAngularVelocity(angular * _rigid.getAngularFactor());
}

btVector3 Body::VelocityAt(const btVector3& point) const {
    return _rigid.getVelocityInLocalPoint(point - _rigid.getCenterOfMassPosition());
}

void Body::AddForceAt(const btVector3& force, const btVector3& point) {
    UpdateMass();
    _force += force;
    // The arm starts at the centre of mass, hence the mass update above. Bullet applies the linear
    // factor to `_force` itself, but the torque needs it here, or a push along a locked axis would
    // turn the body.
    _torque += (point - _rigid.getCenterOfMassPosition()).cross(force * _rigid.getLinearFactor());
}

void Body::Add(Shape& shape) {
    _shapes.push_back(&shape);
    InvalidateMass();
}

void Body::Remove(Shape& shape) {
    std::erase(_shapes, &shape);
    InvalidateMass();
}

bool Body::Ignores(const Body& other) const {
    return std::ranges::any_of(_links, [&](const Link* link) { return link->Separates(*this, other); });
}

void Body::BeginStep(btScalar stepTime) {
    UpdateMass();
    if (IsDynamic()) return;

    const btTransform start = _sweepStart.value_or(_transform);
    if (_sweepStart && !_sweepEnd) _sweepEnd = _transform;
    btVector3 linear = kZero;
    btVector3 angular = kZero;
    // A short sweep goes back to its start and gets the velocity that leads to its end: 0.1 units
    // in a step of 0.02 seconds is 5 units per second. A move of 5 units exceeds the limit, so the
    // body appears there with no velocity.
    if (_sweepEnd && start.getOrigin().distance(_sweepEnd->getOrigin()) <= kMaxSweep) {
        SetTransform(start);
        btTransformUtil::calculateVelocity(start, *_sweepEnd, stepTime, linear, angular);
    } else if (_sweepEnd) {
        SetTransform(*_sweepEnd);
    }
    _rigid.setLinearVelocity(linear);
    _rigid.setAngularVelocity(angular);
}

void Body::ApplyForces(const btVector3& gravity, btScalar time) {
    // Dividing cannot reverse the motion, however large the drag: a drag of 2 over 0.5 seconds
    // halves the velocity.
    _rigid.setLinearVelocity(_rigid.getLinearVelocity() / (1 + _settings.drag * time));
    _rigid.setAngularVelocity(_rigid.getAngularVelocity() / (1 + _settings.angularDrag * time));
    _rigid.clearForces();
    _rigid.applyCentralForce(_force + ToBullet(_settings.constantForce) +
                             gravity * (_settings.gravityScale * _rigid.getMass()));
    _rigid.applyTorque(_torque);
}

void Body::Integrate(btScalar time) {
    if (!IsDynamic() && !_sweepEnd) return;

    const btScalar spin = _rigid.getAngularVelocity().length();
    // Scales the whole vector, so the axis stays: a spin of 100 is multiplied by 0.5.
    if (spin > kMaxSpin) _rigid.setAngularVelocity(_rigid.getAngularVelocity() * (kMaxSpin / spin));
    btTransform centre;
    _rigid.predictIntegratedTransform(time, centre);
    _rigid.setCenterOfMassTransform(centre);
    // The centre is `_transform * _massFrame`, so the inverse leads back to the body's own pose.
    _transform = centre * _massFrame.inverse();
    for (Shape* shape : _shapes) shape->FollowBody();
}

void Body::EndStep() {
    // Integration may end slightly off, so the body is set exactly on its target and errors do not
    // add up over the steps.
    if (!IsDynamic() && _sweepEnd) SetTransform(*_sweepEnd);
    _sweepStart.reset();
    _sweepEnd.reset();
    _force = _torque = kZero;
}

void Body::UpdateMass() {
    // Clears the mark as it reads it, so many changes between two uses cost one computation.
    if (!std::exchange(_massIsStale, false)) return;

    if (IsDynamic()) {
        const btScalar mass = std::max<btScalar>(_settings.mass, kMinMass);
        const MassProperties properties =
            ComputeMass(_shapes, mass, _settings.lockToPlane ? &_transform.getBasis() : nullptr);
        _massFrame = properties.frame;
        // The direct solver ignores the angular factor, so a locked axis also gets no inverse inertia.
        _rigid.setMassProps(mass, properties.inertia * _rigid.getAngularFactor());
        _rigid.setCollisionFlags(0);
    } else {
        _massFrame.setIdentity();
        _rigid.setMassProps(0, kZero);
        // Has to follow `setMassProps`, which marks a body of zero mass as static; the zero mass
        // itself keeps the solver from moving it.
        _rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        _rigid.clearForces();
    }
    // The mass frame may have changed while the body stayed put, so Bullet's centre is placed
    // anew.
    _rigid.setCenterOfMassTransform(_transform * _massFrame);
}

void Body::SetTransform(const btTransform& transform) {
    _transform = transform;
    _rigid.setCenterOfMassTransform(_transform * _massFrame);
    for (Shape* shape : _shapes) shape->FollowBody();
}

} // namespace Engine::Backend
