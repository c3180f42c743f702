/*
 * Passes the menu's legal buttons on to the privacy SDK and decides, each time the component is
 * enabled, which of them can be seen.
 */
#include "screens/menu/policy_button.h"

#include "game/flow/game_manager.h"
#include "sdk/consent/corvuna_privacy_policy.h"

namespace Game {

using CorvunaSDK::CorvunaPrivacyPolicy;

void PolicyButton::Describe(Table<PolicyButton> table) {
    table.Field<&PolicyButton::policyButtons>("policyButtons");
    table.Required<&PolicyButton::cmpButton>("cmpButton");
    table.Method<&PolicyButton::OpenPrivacy>("OpenPrivacy");
    table.Method<&PolicyButton::OpenTerms>("OpenTerms");
    table.Method<&PolicyButton::OpenCMP>("OpenCMP");
}

void PolicyButton::OpenPrivacy() {
    CorvunaPrivacyPolicy::ShowPrivacyPolicy();
}

void PolicyButton::OpenTerms() {
    CorvunaPrivacyPolicy::ShowTermsOfUse();
}

void PolicyButton::OpenCMP() {
    // Asked again on use, because the button's visibility was settled back when the component was
    // enabled.
    if (CorvunaPrivacyPolicy::IsConsentFormAvailable()) CorvunaPrivacyPolicy::ShowUpdateConsentForm();
}

void PolicyButton::OnEnable() {
    for (const Ref<SceneObject>& button : policyButtons) button->SetActive(!GameManager::GameStarted);
    // Comes after the loop, so that between rides the consent check has the last word even if
    // `cmpButton` is listed among `policyButtons`.
    if (!GameManager::GameStarted) cmpButton->SetActive(CorvunaPrivacyPolicy::IsConsentFormAvailable());
}

} // namespace Game
