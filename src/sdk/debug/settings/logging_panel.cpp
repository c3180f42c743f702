/*
 * Shows the current log level and moves to the next one at each click of the button. A click
 * stores the new level as an override, then the label is refreshed from the settings, so text and
 * colour show what the settings report.
 */
#include "sdk/debug/settings/logging_panel.h"

#include "engine/assets/table.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

void LoggingSettingsDebugPanel::Describe(Engine::Table<LoggingSettingsDebugPanel> table) {
    table.Required<&LoggingSettingsDebugPanel::_logLevelText>("_logLevelText");
    table.Required<&LoggingSettingsDebugPanel::_nextLogLevelButton>("_nextLogLevelButton");
    table.Field<&LoggingSettingsDebugPanel::_defaultLoglevelTextColor>("_defaultLoglevelTextColor");
    table.Field<&LoggingSettingsDebugPanel::_overridenLoglevelTextColor>("_overridenLoglevelTextColor");
}

void LoggingSettingsDebugPanel::Initialize() {
    _nextLogLevelButton->Clicked().Subscribe(this, &LoggingSettingsDebugPanel::SetNextLogLevel);
    ShowLogLevel();
}

void LoggingSettingsDebugPanel::SetNextLogLevel() {
    // Finds the first level above the current one, which requires `kLogLevels` to be in ascending
    // order.
    const auto* next = std::ranges::upper_bound(kLogLevels, SdkSettings().LoggingSettings().CurrentLogLevel());
    // Past the highest level it wraps round: of three levels, the third is followed by the first.
    // The comparison must come before `*next`, as the end can't be dereferenced.
    LoggingSettings::SetOverridenLogLevel(next == kLogLevels.end() ? kLogLevels.front() : *next);
    Corvuna::Logger().LogWarning("Overriding LogLevel. For fully applying please restart the app.");
    ShowLogLevel();
}

void LoggingSettingsDebugPanel::ShowLogLevel() const {
    _logLevelText->SetText(Engine::EnumName(SdkSettings().LoggingSettings().CurrentLogLevel()));
    _logLevelText->SetColor(LoggingSettings::OverridenLogLevel() ? _overridenLoglevelTextColor
                                                                 : _defaultLoglevelTextColor);
}

} // namespace CorvunaSDK
