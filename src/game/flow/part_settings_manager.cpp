/*
 * Holds the joint wear rows, indexed by merge level, and a copy of them from creation. A game
 * start on an early level may overwrite row 0, and ResetSettings copies the saved rows back.
 */
#include "game/flow/part_settings_manager.h"

#include "game/flow/game_manager.h"

namespace Game::Managers {

void PartSettings::Describe(Table<PartSettings> table) {
    table.Field<&PartSettings::DamageThreshold>("DamageThreshold");
    table.Field<&PartSettings::DamageMultiple>("DamageMultiple");
}

void PartSettingsManager::Describe(Table<PartSettingsManager> table) {
    table.Order(-10);
    table.Field<&PartSettingsManager::partSettings>("partSettings");
    table.Field<&PartSettingsManager::UnbreakableStartLevels>("UnbreakableStartLevels");
    table.Method<&PartSettingsManager::ResetSettings>("ResetSettings");
}

void PartSettingsManager::OnCreate() {
    _instance = this;
    // Copied before the subscription below, so the copy can't pick up the no-damage row.
    _bakeUp = partSettings;
    if (UnbreakableStartLevels) GameManager::OnGameStartNotClear.Subscribe(this, &PartSettingsManager::OnGameStart);
}

void PartSettingsManager::OnGameStart() {
    constexpr int kStartLevels = 2;
    constexpr Managers::PartSettings kNoDamage{.DamageThreshold = 999, .DamageMultiple = 0};
    // Levels 0 and 1 pass, level 2 doesn't. The row stays replaced until ResetSettings runs.
    if (GameManager::CurrentLevelID < kStartLevels && !partSettings.empty()) partSettings[0] = kNoDamage;
}

} // namespace Game::Managers
