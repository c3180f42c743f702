/*
 * Turns the saved state of a trail into events for the objects that display it. One component
 * reports whether its trail is unlocked, the other whether it is equipped; both read the state
 * when enabled and then follow `ParticleReward::ParticleChangeEvent`.
 */
#include "vehicle/trails/trail_cell.h"

#include "telemetry/window_anal.h"
#include "vehicle/trails/particle_changer.h"
#include "vehicle/trails/particle_reward.h"

namespace Game {

void ParticleChecker::Describe(Table<ParticleChecker> table) {
    table.Field<&ParticleChecker::partId>("partId");
    table.Field<&ParticleChecker::UnlockedEvent>("UnlockedEvent");
    table.Field<&ParticleChecker::LockedEvent>("LockedEvent");
    table.Field<&ParticleChecker::EqupEvent>("EqupEvent");
    table.Field<&ParticleChecker::NoEqupEvent>("NoEqupEvent");
    table.Method<&ParticleChecker::UI_Equip>("UI_Equip");
}

void ParticleChecker::OnEnable() {
    // An unlocked trail does not subscribe, since nothing here locks it again.
    if (ParticleReward::IsUnlocked(partId)) return Unlock();
    LockedEvent.Invoke();
    _unlocked = false;
    ParticleReward::ParticleChangeEvent.Subscribe(this, [this](int id) {
        if (id == partId) Unlock();
    });
}

void ParticleChecker::OnDisable() {
    ParticleReward::ParticleChangeEvent.Unsubscribe(this);
}

void ParticleChecker::Unlock() {
    UnlockedEvent.Invoke();
    _unlocked = true;
    // The wait is over after the first unlock; without this, each later equipping of the trail
    // would raise `UnlockedEvent` again.
    ParticleReward::ParticleChangeEvent.Unsubscribe(this);
}

void ParticleChecker::UI_Equip() {
    if (!_unlocked) return NoEqupEvent.Invoke();
    WindowAnal::NotifyActionWindow(fmt::format("trail_{0}", partId), false);
    EqupEvent.Invoke();
}

void ParticleEquipEvent::Describe(Table<ParticleEquipEvent> table) {
    table.Field<&ParticleEquipEvent::partId>("partId");
    table.Field<&ParticleEquipEvent::EquipEvent>("EquipEvent");
    table.Field<&ParticleEquipEvent::UnequipEvent>("UnequipEvent");
}

void ParticleEquipEvent::OnEnable() {
    ParticleReward::ParticleChangeEvent.Subscribe(this, &ParticleEquipEvent::Show);
    // The event reports changes only, so the present state has to be shown once by hand.
    Show(ParticleChanger::EquippedId());
}

void ParticleEquipEvent::OnDisable() {
    ParticleReward::ParticleChangeEvent.Unsubscribe(this);
}

void ParticleEquipEvent::Show(int equippedId) const {
    // The default trail needs no unlocking. A locked trail raises neither event; with trail 2
    // equipped, cell 2 raises `EquipEvent` and an unlocked cell 1 `UnequipEvent`.
    if (partId != ParticleChanger::kDefaultTrail && !ParticleReward::IsUnlocked(partId)) return;
    (equippedId == partId ? EquipEvent : UnequipEvent).Invoke();
}

} // namespace Game
