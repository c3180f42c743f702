/*
 * Keeps one Prefs flag for each special part, set to 1 when the part is owned. A single scan over
 * the main part settings unlocks the parts of levels already passed, and SpecialUnlockedEvent
 * reads the same flags.
 */
#include "construction/special/special_save_ui.h"

#include "engine/assets/content_files.h"
#include "game/flow/level_prefs.h"
#include "platform/prefs.h"
#include "vehicle/data/main_part_type.h"

namespace Game {

using Platform::Prefs;

namespace {

constexpr std::string_view kCheckedKey = "CheckSkippedSpecial";

std::string UnlockKey(const MainPartType& type) {
    return "UnlockSpecial" + type.Name();
}

} // namespace

bool SpecialSaveUI::IsUnlocked(const MainPartType& type) {
    return Prefs::GetInt(UnlockKey(type)) == 1;
}

void SpecialSaveUI::OnSpecialPartSpawned(const MainPartType& type) {
    Prefs::SetInt(UnlockKey(type), 1);
}

void SpecialSaveUI::CheckSkippedParts() {
    if (Prefs::GetInt(kCheckedKey) == 1) return;
    for (const std::string& file : ContentFiles::List("settings/MainParts")) {
        const auto special =
            std::dynamic_pointer_cast<SpecialPartType>(Assets::LoadAny(file.substr(0, file.rfind('.'))));
        // The cast drops main parts of other kinds. With a highest level of 4, a part first shown
        // on level 3 is unlocked and one from level 4 is not.
        if (special && special->FirstLevelShowed < Managers::LevelPrefs::GetMaxLevel(0)) OnSpecialPartSpawned(*special);
    }
    // Set after the loop, so a scan that is cut short runs again.
    Prefs::SetInt(kCheckedKey, 1);
}

void SpecialUnlockedEvent::Describe(Table<SpecialUnlockedEvent> table) {
    table.Required<&SpecialUnlockedEvent::partType>("partType");
    table.Field<&SpecialUnlockedEvent::UnlockedEvent>("UnlockedEvent");
}

void SpecialUnlockedEvent::OnFirstRun() {
    if (SpecialSaveUI::IsUnlocked(*partType)) UnlockedEvent.Invoke();
}

} // namespace Game
