/*
 * Grants and equips a skin, or returns to the default look when the field is null. The preferences
 * are written before the event, because listeners read them.
 */
#include "economy/skins/skin_reward.h"

#include "economy/skins/skin_changer.h"
#include "platform/prefs.h"
#include "sdk/analytics/common_events.h"

namespace Game {
namespace {

using Platform::Prefs;

void Unlock(const Skin& skin) {
    if (Prefs::GetInt(skin.UnlockKey()) == 1) return;
    Prefs::SetInt(skin.UnlockKey(), 1);
    CorvunaSDK::CommonEvents::SetGameSpecificAction("unlock_skin_" + skin.Name(), 1);
}

} // namespace

void SkinReward::Describe(Table<SkinReward> table) {
    table.Field<&SkinReward::skin>("skin");
    table.Method<&SkinReward::Use>("Use");
}

void SkinReward::Use() {
    if (skin) {
        // Must come before the event: SkinChanger sets the same key, and Unlock would then return
        // without reporting the new skin.
        Unlock(*skin);
        Prefs::SetString(SkinChanger::SaveKey, skin->Name());
    } else {
        Prefs::DeleteKey(SkinChanger::SaveKey);
    }
    ChangeSkinEvent(skin);
}

} // namespace Game
