#pragma once

#include <map>

#include "engine/physics/collision.h"
#include "vehicle/parts/part_interfaces.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
} // namespace Engine

namespace Game {

/// The contact model of a wheel's body. The collider is frictionless, so the wheel rolls freely while the player
/// holds; as the throttle falls it brakes against the rolling direction, as hard as the surface lets it.
class CustomWheel : public Component, public IRPMHandler, public IWheelInfo, public ICollisionListener {
public:
    void Fire(float amount, bool hold) override;
    Vec3 Normal() const override { return _normal; }
    Vec3 Velocity() const override;
    Vec3 ContactPoint() const { return _contactPoint; }
    /// Newtons of braking in the last step; 0 in the air.
    float BrakeForce() const { return _appliedBrakeForce; }

    /// Records that the wheel is in the surface `sender`; see `SurfaceBehaviour` for the values.
    void SetBehaviour(float amount, float coupling, Ref<Component> sender) { _behaviours[sender] = {coupling, amount}; }
    void ClearBehaviour(Ref<Component> sender) { _behaviours.erase(sender); }

protected:
    void OnCreate() override;
    /// Makes `dust` fly while the wheel brakes at speed.
    void UpdateDust(ParticleSystem& dust) const;

private:
    struct Grip {
        float coupling = 1;
        float braking = 0;
    };

    void FixedUpdate() override;
    void OnCollisionStay(const Collision& collision) override;

    Ref<Rigidbody> _body;
    Ref<IBreakForceProvider> _breakForceProvider;
    std::map<Ref<Component>, Grip> _behaviours;
    Grip _grip; ///< The mean of `_behaviours` in this step.
    Vec3 _normal{0}, _contactPoint{0};
    float _breakForce = 0; ///< What the throttle asks for.
    float _appliedBrakeForce = 0;
};

/// Turns `model` about its own y axis as a wheel of that radius rolls in this frame.
void SpinWithWheel(SceneObject& model, const IWheelInfo& wheel, float radius);

} // namespace Game
