/*
 * Forwards static calls to the consent manager and the policy service, looking each up at the
 * moment of the call, so a missing binding ends in no action or false. In the other direction,
 * Setup arranges for the manager's closing event to be raised again on the static one.
 */
#include "sdk/consent/corvuna_privacy_policy.h"

#include "sdk/consent/form/consent_manager.h"
#include "sdk/consent/privacy/privacy_policy_service.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

std::shared_ptr<IConsentManager> ConsentManager() {
    return Corvuna::ServiceLocator().Resolve<IConsentManager>();
}

std::shared_ptr<IPrivacyPolicyService> PolicyService() {
    return Corvuna::ServiceLocator().Resolve<IPrivacyPolicyService>();
}

void PassOnFormClosed() {
    Corvuna::Logger().LogInfo("CMP form closed.");
    CorvunaPrivacyPolicy::OnConsentFormClosed();
}

void WatchConsentForm() {
    // Unsubscribing first makes this a one-time hook; a second run would forward each closing
    // twice.
    Corvuna::OnInitializationStarted.Unsubscribe(WatchConsentForm);
    if (const auto manager = ConsentManager()) manager->OnConsentFormClosed.Subscribe(PassOnFormClosed);
}

} // namespace

void CorvunaPrivacyPolicy::ShowPrivacyPolicy() {
    if (const auto service = PolicyService()) service->OpenPrivacyPolicyLink();
}

void CorvunaPrivacyPolicy::ShowTermsOfUse() {
    if (const auto service = PolicyService()) service->OpenTermsOfUseLink();
}

// False covers both cases: no manager is bound, or the manager has no form ready.
bool CorvunaPrivacyPolicy::IsConsentFormAvailable() {
    const auto manager = ConsentManager();
    return manager && manager->IsConsentFormAvailable();
}

void CorvunaPrivacyPolicy::ShowUpdateConsentForm() {
    if (const auto manager = ConsentManager()) manager->TryShowUpdateConsentForm();
}

void CorvunaPrivacyPolicy::ResetConsentFormStatus() {
    if (const auto manager = ConsentManager()) manager->ResetConsentStatus();
}

// The manager is looked up when initialization starts and not here, because the hook that binds it
// also runs before the first scene and may come later than this one.
void CorvunaPrivacyPolicy::Setup() {
    Corvuna::OnInitializationStarted.Subscribe(WatchConsentForm);
}

} // namespace CorvunaSDK
