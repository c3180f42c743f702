#pragma once

#include <string>

#include "engine/assets/assets.h"

namespace CorvunaSDK::Anr {

enum class LogLevel { Debug, Production };

constexpr std::string_view EnumNames(LogLevel) {
    return "Debug Production";
}

namespace Constants {
inline constexpr int CheckIntervalDefault = 1500;
inline constexpr int CheckTimeoutDefault = 2000;
inline constexpr int HealthCheckTimeoutDefault = 800;
inline constexpr LogLevel LogLevelDefault = LogLevel::Production;
} // namespace Constants

/// Handed to the watchdog as they stand; `anr_watchdog.h` says what they mean.
struct CheckerSettings {
    static void Describe(Engine::Table<CheckerSettings> table);

    int CheckInterval = Constants::CheckIntervalDefault;
    int CheckTimeout = Constants::CheckTimeoutDefault;
    int HealthCheckTimeout = Constants::HealthCheckTimeoutDefault;
    Anr::LogLevel LogLevel = Constants::LogLevelDefault;
    bool UseAutoKilling = true;
};

/// An optional asset, for a game that wants other settings than the defaults.
class CheckerSettingsSO final : public Engine::Asset {
public:
    static constexpr std::string_view ResourcesFolder = "AnrChecker";
    static constexpr std::string_view SettingsAssetName = "AnrCheckerSettings";

    static void Describe(Engine::Table<CheckerSettingsSO> table);

    static std::string SettingsPath();
    /// Null, and tried again next time, while there is no such asset.
    static Engine::Shared<CheckerSettingsSO> Instance();

    const CheckerSettings& Settings() const { return _settings; }

private:
    CheckerSettings _settings;
};

} // namespace CorvunaSDK::Anr
