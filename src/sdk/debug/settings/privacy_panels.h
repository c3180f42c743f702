#pragma once

#include "sdk/debug/settings/settings_debug_info.h"

namespace CorvunaSDK {

class IConsentManager;

class ConsentManagerDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<ConsentManagerDebugPanel> table);
    void Initialize() override;

private:
    void Update() override;

    Engine::Ref<BoolData> _isMutable, _isFormAvailable;
    Engine::Ref<Engine::Label> _pluginVersion;
    std::shared_ptr<IConsentManager> _consentManager;
};

/// Each switch that is off hides what depends on it.
class PrivacyPolicyDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<PrivacyPolicyDebugPanel> table);
    void Initialize() override;

private:
    Engine::Ref<BoolData> _isEnabled, _useConsentForm;
    Engine::Ref<Engine::Label> _policyLink; ///< A child of its row.
    Engine::Ref<ConsentManagerDebugPanel> _consentPanel;
};

} // namespace CorvunaSDK
