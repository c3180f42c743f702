/*
 * Lists the core and logging fields for the engine's tables and works out the log level. One level
 * comes from the kind of build, and another may be stored in the preferences as text, where it is
 * written, read back and deleted under a single key.
 */
#include "sdk/core/settings/core_settings.h"

#include "engine/assets/table.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

using Engine::Table;

// Reading, writing and deleting share this key. Changing it would leave choices already stored
// under the old one unread.
constexpr std::string_view kLogLevelKey = "CorvunaSDK.Logging.LogLevel";

void CoreSettings::Describe(Table<CoreSettings> table) {
    table.Field<&CoreSettings::_isPrivacyPolicyEnabled>("_isPrivacyPolicyEnabled");
    table.Field<&CoreSettings::_isAttEnabled>("_isAttEnabled");
    table.Field<&CoreSettings::_isAnalyticsEnabled>("_isAnalyticsEnabled");
    table.Field<&CoreSettings::_isAdvertisingEnabled>("_isAdvertisingEnabled");
    table.Field<&CoreSettings::_useInAppWebPresenter>("_useInAppWebPresenter");
}

void LoggingSettings::Describe(Table<LoggingSettings> table) {
    table.Field<&LoggingSettings::_editorLogLevel>("_editorLogLevel");
    table.Field<&LoggingSettings::_debugBuildLogLevel>("_debugBuildLogLevel");
    table.Field<&LoggingSettings::_releaseBuildLogLevel>("_releaseBuildLogLevel");
    table.Field<&LoggingSettings::_isIosDebugBuildLogsInConsoleEnabled>("_isIosDebugBuildLogsInConsoleEnabled");
}

LogLevel LoggingSettings::EnvironmentLogLevel() const {
    return Platform::Device::IsDebugBuild() ? _debugBuildLogLevel : _releaseBuildLogLevel;
}

std::optional<LogLevel> LoggingSettings::OverridenLogLevel() {
    // Both sides are put in upper case, so a stored "warning" matches `Warning`. Text that names
    // no level ends in `nullopt`.
    const std::string stored = CommonUtility::ToUpper(Platform::Prefs::GetString(kLogLevelKey));
    for (const LogLevel level : kLogLevels) {
        if (CommonUtility::ToUpper(Engine::EnumName(level)) == stored) return level;
    }
    return std::nullopt;
}

// `nullopt` removes the choice and brings back the build's level, while `LogLevel::None` is a
// choice in itself and silences the log.
void LoggingSettings::SetOverridenLogLevel(std::optional<LogLevel> level) {
    if (level) {
        Platform::Prefs::SetString(kLogLevelKey, Engine::EnumName(*level));
    } else {
        Platform::Prefs::DeleteKey(kLogLevelKey);
    }
}

} // namespace CorvunaSDK
