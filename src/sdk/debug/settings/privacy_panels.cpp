/*
 * Fills the privacy section and the consent manager's section nested in it. The outer panel
 * initialises the inner one itself, then decides which rows are visible. The inner panel keeps the
 * manager it resolved, because one of its marks is refreshed in `Update`.
 */
#include "sdk/debug/settings/privacy_panels.h"

#include "engine/assets/table.h"
#include "engine/scene/scene_object.h"
#include "sdk/consent/form/consent_manager.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using Engine::Table;

void ConsentManagerDebugPanel::Describe(Table<ConsentManagerDebugPanel> table) {
    table.Required<&ConsentManagerDebugPanel::_isMutable>("_isMutable");
    table.Required<&ConsentManagerDebugPanel::_isFormAvailable>("_isFormAvailable");
    table.Required<&ConsentManagerDebugPanel::_pluginVersion>("_pluginVersion");
}

void ConsentManagerDebugPanel::Initialize() {
    // There may be no manager; the uses below then give off marks and an empty version.
    _consentManager = Corvuna::ServiceLocator().Resolve<IConsentManager>();
    _isMutable->SetIsActive(_consentManager && _consentManager->IsUserConsentMutable());
    _pluginVersion->SetText(_consentManager ? _consentManager->PluginVersion() : "");
    // Sets the availability mark at once instead of leaving it to the next update.
    Update();
}

// A form can become available while the page is open, so this is asked repeatedly. Before
// `Initialize` the pointer is null and the mark is simply off.
void ConsentManagerDebugPanel::Update() {
    _isFormAvailable->SetIsActive(_consentManager && _consentManager->IsConsentFormAvailable());
}

void PrivacyPolicyDebugPanel::Describe(Table<PrivacyPolicyDebugPanel> table) {
    table.Required<&PrivacyPolicyDebugPanel::_isEnabled>("_isEnabled");
    table.Required<&PrivacyPolicyDebugPanel::_useConsentForm>("_useConsentForm");
    table.Required<&PrivacyPolicyDebugPanel::_policyLink>("_policyLink");
    table.Required<&PrivacyPolicyDebugPanel::_consentPanel>("_consentPanel");
}

void PrivacyPolicyDebugPanel::Initialize() {
    const PrivacyPolicySettings& settings = SdkSettings().PrivacyPolicySettings();
    const bool isEnabled = SdkSettings().CoreSettings().IsPrivacyPolicyEnabled();
    _isEnabled->SetIsActive(isEnabled);
    _policyLink->SetText(settings.PrivacyPolicyLink());
    _useConsentForm->SetIsActive(settings.UseAdMobConsentForm());
    _consentPanel->Initialize();

    // The label is a child of its row, so the parent is switched to hide the row's title too.
    _policyLink->Owner().Parent()->SetActive(isEnabled);
    _useConsentForm->Owner().SetActive(isEnabled);
    // Needs both switches: with the policy off, the section is hidden even if the consent form is
    // on.
    _consentPanel->Owner().SetActive(isEnabled && settings.UseAdMobConsentForm());
}

} // namespace CorvunaSDK
