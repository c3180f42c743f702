/*
 * Turns an engine's throttle into exhaust: each frame the emission rate follows the RPM of the
 * provider found among the parents, and the start of the ride points the stream against the
 * thrust.
 */
#include "vehicle/effects/rpm_particle_effect.h"

#include "engine/render/particle_system.h"
#include "game/flow/game_manager.h"
#include "vehicle/parts/attached/turbo_part.h"

namespace Game {

void RPMParticleEffect::Describe(Table<RPMParticleEffect> table) {
    table.Field<&RPMParticleEffect::maxEmissionCount>("maxEmissionCount");
}

void RPMParticleEffect::OnCreate() {
    _rpmHandler = Owner().GetInParents<IRPMProvider>();
    _particle = Owner().Get<ParticleSystem>();
    // With no provider above it, the whole object is switched off, not just this component.
    if (!_rpmHandler) Owner().SetActive(false);
}

void RPMParticleEffect::OnEnable() {
    GameManager::OnGameStart.Subscribe(this, &RPMParticleEffect::OnGameStart);
}

void RPMParticleEffect::OnDisable() {
    GameManager::OnGameStart.Unsubscribe(this);
}

void RPMParticleEffect::OnGameStart() {
    if (const Ref<TurboPart> engine = _rpmHandler.As<TurboPart>())
        Owner().SetRotation(LookRotation(-engine->GetForceDir()));
}

void RPMParticleEffect::Update() {
    // Clamping keeps the rate within 0..maxEmissionCount: with a maximum of 40, an RPM of 0.5
    // gives 20 and 1.5 gives 40.
    _particle->emissionRate = _rpmHandler ? maxEmissionCount * Clamp01(_rpmHandler->RPM()) : 0;
}

} // namespace Game
