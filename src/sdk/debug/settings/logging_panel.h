#pragma once

#include "engine/ui/button.h"
#include "sdk/debug/settings/settings_debug_info.h"

namespace CorvunaSDK {

/// Shows the log level, and steps through the levels as an override for the next run.
class LoggingSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<LoggingSettingsDebugPanel> table);
    void Initialize() override;

private:
    void SetNextLogLevel();
    void ShowLogLevel() const;

    Engine::Ref<Engine::Label> _logLevelText;
    Engine::Ref<Engine::Button> _nextLogLevelButton;
    Engine::Color _defaultLoglevelTextColor = Engine::kWhite, _overridenLoglevelTextColor = Engine::kWhite;
};

} // namespace CorvunaSDK
