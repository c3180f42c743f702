/*
 * Runs a countdown that each obstacle restarts, and switches the shared shield off at its end only
 * if this object switched it on.
 */
#include "vehicle/shield_chit.h"

#include "engine/physics/collider.h"
#include "screens/build/money_reward.h"

namespace Game {

void ShieldChit::Describe(Table<ShieldChit> table) {
    table.Field<&ShieldChit::timeShield>("timeShield");
}

void ShieldChit::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger() || other.Owner().Tag() != "Obstacle") return;
    _timer = timeShield;
    if (MoneyReward::UseChit) return;
    MoneyReward::ActivateChit(true);
    Log::Debug("UseChit");
    _activated = true;
}

void ShieldChit::Update() {
    if (_timer > 0) {
        _timer -= Time::Delta();
    } else {
        EndShield();
    }
}

void ShieldChit::EndShield() {
    // `Update` comes here in every frame without time left, so taking the flag makes the
    // switch-off happen once.
    if (!std::exchange(_activated, false)) return;
    MoneyReward::ActivateChit(false);
    Log::Debug("UnUseChit");
}

} // namespace Game
