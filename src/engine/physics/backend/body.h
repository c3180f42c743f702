#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/backend/convert.h"
#include "engine/physics/body_settings.h"

namespace Engine::Backend {

class Link;
class Shape;
class World;

/// A rigid body. Poses in and out are those of its scene object; Bullet's body sits at the centre of mass.
class Body {
public:
    Body(World& world, const Pose& pose, const BodySettings& settings);
    /// Detaches its shapes and cuts its links.
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void Configure(const BodySettings& settings);
    bool IsDynamic() const { return !_settings.isKinematic; }
    /// Whether a push along, or a twist about, the world direction `axis` can move the body.
    bool CanSlide(const btVector3& axis) const;
    bool CanTurn(const btVector3& axis) const;

    const btTransform& Transform() const { return _transform; }
    /// The centre of mass and the axes of inertia, relative to the object.
    const btTransform& MassFrame() const { return _massFrame; }
    /// Jumps to `pose`. A kinematic body travels the same way again during the next step, so that it
    /// pushes what it meets.
    void Teleport(const Pose& pose);
    /// Has a kinematic body travel to `pose` during the next step.
    void MoveTo(const Pose& pose) { _sweepEnd = ToBullet(pose); }
    void CancelSweep() { _sweepStart.reset(); }

    void SetVelocity(const btVector3& linear, const btVector3& angular);
    btVector3 VelocityAt(const btVector3& point) const;
    /// Forces last for the next step.
    void AddForce(const btVector3& force) { _force += force; }
    void AddForceAt(const btVector3& force, const btVector3& point);

    void Add(Shape& shape);
    void Remove(Shape& shape);
    void InvalidateMass() { _massIsStale = true; }
    void Add(Link& link) { _links.push_back(&link); }
    void Remove(Link& link) { std::erase(_links, &link); }
    /// True when a link to `other` keeps the two from colliding.
    bool Ignores(const Body& other) const;

    void BeginStep(btScalar stepTime);
    void ApplyForces(const btVector3& gravity, btScalar time);
    void Integrate(btScalar time);
    void EndStep();

    btRigidBody& Rigid() { return _rigid; }
    const btRigidBody& Rigid() const { return _rigid; }

private:
    void UpdateMass();
    void SetTransform(const btTransform& transform);

    World& _world;
    BodySettings _settings;
    btRigidBody _rigid{0, nullptr, nullptr};
    btTransform _transform;
    btTransform _massFrame = btTransform::getIdentity();
    bool _massIsStale = true;
    btVector3 _force{0, 0, 0};
    btVector3 _torque{0, 0, 0};
    std::optional<btTransform> _sweepStart;
    std::optional<btTransform> _sweepEnd;
    std::vector<Shape*> _shapes;
    std::vector<Link*> _links;
};

} // namespace Engine::Backend
