/*
 * Starts MAX and, once it reports success, the ad modules. StartService prepares adapters, privacy
 * flags and settings before it calls Initialize on MAX, and OnSdkInitialized handles the answer.
 * Offline, the service reports a warning without waiting, while the modules still wait for MAX.
 */
#include "sdk/ads/applovin/applovin_service.h"

#include "platform/device.h"
#include "sdk/ads/applovin/facebook_ads_adapter.h"
#include "sdk/consent/form/consent_manager.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {
namespace {

using Platform::Services::AppLovinMax;

void SetPrivacyFlags(const IServiceLocator& locator) {
    // Where the form applies, the networks go by the choices that it has stored, and get no blanket consent.
    const auto consent = locator.Resolve<IConsentManager>();
    // Consent is passed as true if there is no consent manager or its consent is not mutable, and
    // as false if it is mutable.
    AppLovinMax().SetHasUserConsent(!consent || !consent->IsUserConsentMutable());
    AppLovinMax().SetIsAgeRestrictedUser(false);
    AppLovinMax().SetDoNotSell(false);
}

// Lists only the kinds that are switched on: with just interstitials enabled, MAX gets one id.
std::vector<std::string> EnabledAdUnitIds(const IServiceLocator& locator) {
    std::vector<std::string> ids;
    for (const AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner}) {
        if (!locator.Resolve<AdvertisingSettings>()->IsAdTypeEnabled(type)) continue;
        ids.push_back(locator.Resolve<AppLovinSdkSettings>()->GetAdModuleSettingsForAdType(type).AndroidModuleId());
    }
    return ids;
}

void StartAudienceNetwork(const IServiceLocator& locator) {
    const auto adapter = locator.Resolve<IFacebookAdsAdapter>();
    if (!adapter) return Corvuna::Logger().LogWarning("Facebook Ads Adapter is missing");
    // The data processing options must be set before the network starts, or they would not cover
    // its start.
    adapter->SetDataProcessingOptions();
    adapter->Initialize();
}

} // namespace

std::string AppLovinAdvertisingServiceImplementor::ServiceName() const {
    return std::string(CorvunaConstants::AppLovinServiceName);
}

std::string AppLovinAdvertisingServiceImplementor::ServiceVersion() const {
    return AppLovinMax().Version();
}

void AppLovinAdvertisingServiceImplementor::ValidateIntegration() {
    if (!_isInitialized) return Corvuna::Logger().LogWarning(ServiceName() + " is not initialized yet.");
    AppLovinMax().ShowMediationDebugger();
}

void AppLovinAdvertisingServiceImplementor::StartService(bool /*isTrackingEnabled*/) {
    // The adapters come first, because the modules' first loads ask them for bids.
    for (const auto& adapter : CustomAdapters) adapter->Initialize();

    const IServiceLocator& locator = Corvuna::ServiceLocator();
    auto& max = AppLovinMax();
    // Subscribed before MAX is initialized, so that its answer cannot be missed.
    max.SdkInitialized.Subscribe(this, &AppLovinAdvertisingServiceImplementor::OnSdkInitialized);
    SetPrivacyFlags(locator);
    max.SetSdkKey(locator.Resolve<AppLovinSdkSettings>()->SdkKey());
    max.SetVerboseLogging(locator.Resolve<LoggingSettings>()->CurrentLogLevel() == LogLevel::Info);
    max.SetCreativeDebuggerEnabled(false);
    StartAudienceNetwork(locator);
    max.Initialize(EnabledAdUnitIds(locator));

    if (Platform::Device::IsOnline()) return;
    // Lets ValidateIntegration open the debugger, but starts no module.
    _isInitialized = true;
    InvokeOnServiceInitialized(InitializationStatus::Warning);
}

void AppLovinAdvertisingServiceImplementor::OnSdkInitialized(
    const Platform::Services::MaxConfiguration& configuration) {
    _isInitialized = configuration.IsSuccessfullyInitialized;
    InvokeOnServiceInitialized(_isInitialized ? InitializationStatus::Success : InitializationStatus::Failed);
    // After a failure the subscription stays, so a later success is still handled.
    if (!_isInitialized) return;

    // Unsubscribes before the modules start, so that a repeated signal cannot initialize them
    // twice.
    AppLovinMax().SdkInitialized.Unsubscribe(this);
    for (const auto& module : OfType<IAdsInitializer>(SupportedAdsModules)) module->Initialize();
}

} // namespace CorvunaSDK
