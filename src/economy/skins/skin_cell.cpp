/*
 * Turns the state of a skin into events for its wardrobe cell. SkinChecker follows the unlocking
 * and decides what a press does, while SkinEquipEvent follows what is worn. Both hear changes
 * through ChangeSkinEvent and stop listening when disabled. A null skin is the default look and
 * counts as unlocked.
 */
#include "economy/skins/skin_cell.h"

#include "economy/skins/skin_changer.h"
#include "economy/skins/skin_reward.h"
#include "platform/prefs.h"
#include "telemetry/window_anal.h"

namespace Game {

void SkinChecker::Describe(Table<SkinChecker> table) {
    table.Field<&SkinChecker::skin>("skin");
    table.Field<&SkinChecker::Unlocked>("Unlocked");
    table.Field<&SkinChecker::NotUnlocked>("NotUnlocked");
    table.Field<&SkinChecker::EqupEvent>("EqupEvent");
    table.Field<&SkinChecker::NoEqupEvent>("NoEqupEvent");
    table.Method<&SkinChecker::UI_Equip>("UI_Equip");
}

void SkinChecker::OnEnable() {
    // Only a locked skin has to wait for news, so this path leaves without subscribing.
    if (!skin || skin->Unlocked()) return Unlock();
    // Equipping a skin through SkinReward also unlocks it, so a change to this cell's skin is the
    // signal.
    SkinReward::ChangeSkinEvent.Subscribe(this, [this](const Shared<Skin>& changed) {
        if (changed == skin) Unlock();
    });
    NotUnlocked.Invoke();
}

void SkinChecker::OnDisable() {
    SkinReward::ChangeSkinEvent.Unsubscribe(this);
}

void SkinChecker::Unlock() {
    SkinReward::ChangeSkinEvent.Unsubscribe(this);
    _unlocked = true;
    Unlocked.Invoke();
}

void SkinChecker::UI_Equip() {
    if (!_unlocked) return NoEqupEvent.Invoke();
    WindowAnal::NotifyActionWindow(skin ? "skin_" + skin->Name() : "skin_def", false);
    EqupEvent.Invoke();
}

void SkinEquipEvent::Describe(Table<SkinEquipEvent> table) {
    table.Field<&SkinEquipEvent::skin>("skin");
    table.Field<&SkinEquipEvent::Equip>("Equip");
    table.Field<&SkinEquipEvent::Unequip>("Unequip");
}

void SkinEquipEvent::OnEnable() {
    SkinReward::ChangeSkinEvent.Subscribe(this, [this](const Shared<Skin>& changed) { Show(changed == skin); });
    // An empty or unknown stored name gives null, which equals the null skin of the default cell
    // and marks that cell as worn.
    Show(Skin::Find(Platform::Prefs::GetString(SkinChanger::SaveKey)) == skin);
}

void SkinEquipEvent::OnDisable() {
    SkinReward::ChangeSkinEvent.Unsubscribe(this);
}

void SkinEquipEvent::Show(bool worn) const {
    // SkinReward stores the unlocking before it raises the event, so a skin granted just now
    // already passes this test.
    if (!skin || skin->Unlocked()) (worn ? Equip : Unequip).Invoke();
}

} // namespace Game
