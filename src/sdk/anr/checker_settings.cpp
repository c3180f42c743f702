/*
 * Maps the watchdog settings and the asset that wraps them to named fields, and loads that asset
 * from a path joined from two constants.
 */
#include "sdk/anr/checker_settings.h"

#include "engine/assets/table.h"
#include "sdk/core/settings/singleton_settings_asset.h"

namespace CorvunaSDK::Anr {

// The strings are the names under which the values are stored, so they have to stay in step with
// existing assets.
void CheckerSettings::Describe(Engine::Table<CheckerSettings> table) {
    table.Field<&CheckerSettings::CheckInterval>("CheckInterval");
    table.Field<&CheckerSettings::CheckTimeout>("CheckTimeout");
    table.Field<&CheckerSettings::HealthCheckTimeout>("HealthCheckTimeout");
    table.Field<&CheckerSettings::LogLevel>("LogLevel");
    table.Field<&CheckerSettings::UseAutoKilling>("UseAutoKilling");
}

void CheckerSettingsSO::Describe(Engine::Table<CheckerSettingsSO> table) {
    table.Field<&CheckerSettingsSO::_settings>("_settings");
}

// Gives "AnrChecker/AnrCheckerSettings".
std::string CheckerSettingsSO::SettingsPath() {
    return fmt::format("{}/{}", ResourcesFolder, SettingsAssetName);
}

Engine::Shared<CheckerSettingsSO> CheckerSettingsSO::Instance() {
    return TryLoadSettings<CheckerSettingsSO>(SettingsPath());
}

} // namespace CorvunaSDK::Anr
