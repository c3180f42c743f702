/*
 * Counts the vehicle's colliders inside the trigger and shakes the bridge while there are some.
 * Update adds up the shaking time, and both ways out of shaking go through StopShaking.
 */
#include "game/track/obstacles/ice_bridge.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/track/vehicle_layer.h"

namespace Game::Obstacles {

void IceBridge::Describe(Table<IceBridge> table) {
    table.Field<&IceBridge::timeToDestroy>("timeToDestroy");
}

void IceBridge::OnCreate() {
    _animator = Owner().GetInChildren<Animator>();
    _particleSystem = Owner().GetInChildren<ParticleSystem>();
}

void IceBridge::OnTriggerEnter(Collider& other) {
    // The count is tested before it rises, so only the first collider, at 0, starts the shaking.
    // IsVehicle comes first to keep other objects out of the count.
    if (!IsVehicle(other) || _triggerCount++ > 0) return;
    _state = State::Shaking;
    _particleSystem->Play();
    _animator->Play("shaking");
}

void IceBridge::OnTriggerExit(Collider& other) {
    if (IsVehicle(other) && --_triggerCount == 0) StopShaking(State::Resting, "reset");
}

void IceBridge::Update() {
    if (_state != State::Shaking) return;
    // Never cleared: with a limit of 3, visits of 2 s and 1 s are enough.
    _timer += Time::Delta();
    if (_timer >= timeToDestroy) StopShaking(State::Fallen, "fall");
}

void IceBridge::StopShaking(State state, const std::string& trigger) {
    _state = state;
    _particleSystem->Stop();
    _animator->SetTrigger(trigger);
}

} // namespace Game::Obstacles
