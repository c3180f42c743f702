/*
 * Turns throttle, surface grip and contact into the forces on a wheel. `Fire` stores the brake
 * that the throttle asks for, `FixedUpdate` averages the surfaces into `_grip`, and
 * `OnCollisionStay` combines the two at the contact point. The dust and the spinning model then
 * read the velocity, direction and applied brake left there.
 */
#include "vehicle/wheels/custom_wheel.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"

namespace Game {
namespace {

/// Below this speed the brake fades, so that it never pushes a standing wheel backward.
constexpr float kFullBrakeSpeed = 1;

constexpr float kDustMinSpeed = 2;
constexpr float kDustMinBrakeForce = 3;
constexpr float kDustFullSpeed = 10;
constexpr float kDustFullSize = 0.7f;

/// A third of a true roll, which the eye can still follow at speed.
constexpr float kDegreesPerHalfCircle = 60;

// Zero under the Minimum mode wins over whatever the other collider has, so the ground's own
// friction adds nothing to the computed brake.
Shared<PhysicMaterial> Frictionless() {
    auto material = std::make_shared<PhysicMaterial>();
    material->dynamicFriction = material->staticFriction = material->bounciness = 0;
    material->frictionCombine = material->bounceCombine = CombineMode::Minimum;
    return material;
}

} // namespace

void CustomWheel::OnCreate() {
    _breakForceProvider = Owner().GetInParents<IBreakForceProvider>();
    _body = Owner().Get<Rigidbody>();
    Owner().Get<Collider>()->SetMaterial(Frictionless());
}

void CustomWheel::Fire(float amount, bool hold) {
    _breakForce = hold ? 0 : _breakForceProvider->BreakWheelForce() * (1 - Clamp01(amount));
}

Vec3 CustomWheel::Velocity() const {
    return _body->Velocity();
}

void CustomWheel::FixedUpdate() {
    _appliedBrakeForce = 0;
    // With no surface the wheel keeps the default grip, coupling 1 and braking 0, and the division
    // below never meets a count of zero.
    _grip = {};
    if (_behaviours.empty()) return;

    Grip sum{0, 0};
    for (const auto& [sender, grip] : _behaviours) {
        sum.coupling += grip.coupling;
        sum.braking += grip.braking;
    }
    const auto count = static_cast<float>(_behaviours.size());
    _grip = {sum.coupling / count, sum.braking / count};
}

void CustomWheel::OnCollisionStay(const Collision& collision) {
    _appliedBrakeForce = 0;
    if (collision.contacts.empty()) return;
    // This is the direction along the surface: with `kForward` along z, a ground normal of (0, 1,
    // 0) gives (1, 0, 0).
    _normal = glm::cross(collision.contacts.front().normal, kForward);
    _contactPoint = collision.contacts.front().point;

    const Vec3 velocity = Velocity();
    // Signed: at speed 0.5 along the surface it is 0.5, so half the brake acts; at 10 it is 1.
    const float rolling = glm::dot(_normal, Normalized(velocity)) * std::min(glm::length(velocity), kFullBrakeSpeed);
    const Vec3 brake = -_normal * (rolling * _grip.coupling * _breakForce);
    // The surface's drag is left out, so drag alone raises no dust.
    _appliedBrakeForce = glm::length(brake);
    _body->AddForceAtPosition(brake - _grip.braking * velocity, _contactPoint);
}

void CustomWheel::UpdateDust(ParticleSystem& dust) const {
    const float speed = glm::length(Velocity());
    dust.startSize = Clamp01(speed / kDustFullSpeed) * kDustFullSize;
    if (speed <= kDustMinSpeed || _appliedBrakeForce <= kDustMinBrakeForce) {
        dust.Stop();
    } else if (!dust.IsPlaying()) {
        dust.Play();
    }
}

void SpinWithWheel(SceneObject& model, const IWheelInfo& wheel, float radius) {
    const float distance = glm::dot(wheel.Normal(), wheel.Velocity()) * Time::Delta();
    // Rolling half the circumference turns the model 60 degrees: with radius 0.5, that is a
    // distance of about 1.57.
    if (distance != 0) model.Rotate(kUp * (distance / (radius * kPi) * kDegreesPerHalfCircle));
}

} // namespace Game
