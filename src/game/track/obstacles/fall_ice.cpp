/*
 * Runs an ice block through resting, shaking and falling, and counts fallen blocks to stop a
 * particle system. The trigger starts the shaking, Update times it, and FallEvent carries the fall
 * to FallIceParticle.
 */
#include "game/track/obstacles/fall_ice.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/track/vehicle_layer.h"

namespace Game::Obstacles {
namespace {

/// How fast the block follows its shaking target, per second.
constexpr float kShakeResponse = 5;

} // namespace

void FallIce::Describe(Table<FallIce> table) {
    table.Field<&FallIce::timeToFall>("timeToFall");
    table.Field<&FallIce::shakeAmplitude>("shakeAmplitude");
    table.Field<&FallIce::shakeSpeed>("shakeSpeed");
    table.Field<&FallIce::touched>("touched");
}

void FallIce::OnCreate() {
    _rb = Owner().Get<Rigidbody>();
    // The shaking swings around this fixed point. Using the current position instead would let the
    // block drift.
    _pos = Owner().Position();
}

void FallIce::OnTriggerEnter(Collider& other) {
    if (_state != State::Resting || !IsVehicle(other)) return;
    _state = State::Shaking;
    touched.Invoke();
}

void FallIce::Update() {
    if (_state != State::Shaking) return;
    _timer += Time::Delta();
    const Vec3 target = _pos + Owner().Up() * (shakeAmplitude * std::sin(shakeSpeed * Time::Now()));
    // The block closes only part of the gap in each frame: 0.02 s times 5 is a tenth. The visible
    // swing therefore stays smaller than `shakeAmplitude`.
    Owner().SetPosition(Lerp(Owner().Position(), target, Time::Delta() * kShakeResponse));
    if (_timer < timeToFall) return;

    _state = State::Fallen;
    // From here on physics moves the block, and Update no longer sets its position.
    _rb->SetKinematic(false);
    FallEvent();
}

void FallIceParticle::Describe(Table<FallIceParticle> table) {
    table.Field<&FallIceParticle::fallIces>("fallIces");
}

void FallIceParticle::OnCreate() {
    _standing = fallIces.size();
    for (const Ref<FallIce>& block : fallIces) block->FallEvent.Subscribe(this, &FallIceParticle::OnFall);
}

void FallIceParticle::OnFall() {
    // A block falls once, so each one counts down once. With three blocks, the third fall reaches
    // 0.
    if (--_standing == 0) Owner().Get<ParticleSystem>()->Stop();
}

} // namespace Game::Obstacles
