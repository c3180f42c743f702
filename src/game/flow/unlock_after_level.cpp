/*
 * Sets the active state of a target object from the highest level reached on a map, on creation,
 * on each enabling and through the exposed Check method.
 */
#include "game/flow/unlock_after_level.h"

#include "game/flow/level_prefs.h"

namespace Game {

void UnlockAfterLevel::Describe(Table<UnlockAfterLevel> table) {
    table.Field<&UnlockAfterLevel::levelId>("levelId");
    table.Field<&UnlockAfterLevel::mapId>("mapId");
    table.Required<&UnlockAfterLevel::target>("target");
    table.Field<&UnlockAfterLevel::Disabled>("Disabled");
    table.Method<&UnlockAfterLevel::Check>("Check");
}

void UnlockAfterLevel::Check() {
    // With levelId 3, a maximum of 2 hides the target and 3 shows it. Disabled leaves its state
    // untouched.
    if (!Disabled) target->SetActive(Managers::LevelPrefs::GetMaxLevel(mapId) >= levelId);
}

} // namespace Game
