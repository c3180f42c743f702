/*
 * Moves the brake dust to the latest contact point each frame, then lets the base class size,
 * start or stop it.
 */
#include "vehicle/wheels/rail_controller.h"

#include "engine/render/particle_system.h"

namespace Game {

void RailController::OnCreate() {
    CustomWheel::OnCreate();
    _brakeDust = Owner().GetInChildren<ParticleSystem>();
}

void RailController::Update() {
    if (!_brakeDust) return;
    _brakeDust->Owner().SetPosition(ContactPoint());
    UpdateDust(*_brakeDust);
}

} // namespace Game
