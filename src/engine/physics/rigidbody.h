#pragma once

#include <memory>

#include "engine/physics/backend/pose.h"
#include "engine/physics/body_settings.h"
#include "engine/scene/component.h"

namespace Engine {
namespace Backend {
class Body;
}

/// Makes its object move under physics. The colliders on the object and below it form the body, down to the next
/// object with a body of its own, which moves independently. Moving the object of a dynamic body teleports it; a
/// kinematic one pushes what is in its way. A body that is switched on inside a moving one starts at that one's speed.
///
/// The fields are those of `BodySettings`, "interpolate" and "startVelocity".
class Rigidbody : public Component, private BodySettings {
public:
    Rigidbody();
    ~Rigidbody() override;
    static void Describe(Table<Rigidbody> table);
    /// The nearest switched-on body at or above `object`.
    static Ref<Rigidbody> Around(const SceneObject& object);

    const BodySettings& Settings() const { return *this; }
    void Configure(const BodySettings& settings);
    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool IsKinematic() const { return isKinematic; }
    /// Either way the body starts at rest.
    void SetKinematic(bool kinematic);

    /// Where the last step left the body. An interpolated object shows an earlier pose between steps.
    Vec3 Position() const;
    /// Has a kinematic body travel there during the next step; a dynamic one jumps.
    void MovePosition(Vec3 position);

    /// Of the centre of mass, in units and radians a second. Zero while the body is switched off.
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    /// Forces are newtons in world space, and act throughout the next step.
    void AddForce(Vec3 force);
    void AddForceAtPosition(Vec3 force, Vec3 position);
    /// Pushes the body away from `centre`: `force` there, fading to nothing at `radius` (0 does not fade).
    void AddExplosionForce(float force, Vec3 centre, float radius);

    /// Between steps the object shows a blend of the last two, so that it moves smoothly at any frame rate.
    bool interpolate = false;

private:
    friend class Collider;
    friend class Joint;
    friend class Simulation;
    template <class>
    friend class Table;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    void OnFieldsRead() override { Configure(*this); }

    Vec3 InitialVelocity() const;
    void ReattachColliders();
    /// Takes over a pose that something other than physics gave the object.
    void ReadObject();
    void CaptureStep();
    /// Gives the object the pose at `fraction` of the way through the last step.
    void WriteObject(float fraction);

    /// Added when the body is switched on, along its parent's axes: scatters debris.
    Vec3 startVelocity{0};

    std::unique_ptr<Backend::Body> _body;
    Pose _previous, _current;
    /// The pose last given to the object, and how the object rounded it.
    Pose _written, _shown;
    bool _isMoveRequested = false;
    bool _isQueued = false;
};

} // namespace Engine
