/*
 * Starts AppsFlyer in two stages and sends it events as pairs of text. `PreInitialize` creates the
 * listener, hands over the keys and sets the consent mode; `StartService` then lets the service
 * run. The order is fixed, because `StartService` uses the listener that `PreInitialize` created.
 */
#include "sdk/analytics/providers/appsflyer_analytics_service.h"

#include "engine/scene/scenes.h"
#include "platform/services/appsflyer.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/providers/appsflyer_listener.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/analytics_settings.h"
#include "sdk/core/settings/privacy_settings.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

using Platform::Services::AppsFlyer;

void AppsFlyerAnalyticsService::SendEvent(std::string_view eventName, const Properties& properties) {
    if (CommonUtility::IsBlank(eventName)) return;
    Platform::Services::IAppsFlyer::EventValues values;
    Properties asSent;
    // Each value is turned into text once, and that text goes both to AppsFlyer and into the
    // logged copy: the number 3 is logged as the text "3", just as it was sent.
    for (const auto& [key, value] : properties) asSent.Set(key, values.emplace_back(key, value.ToString()).second);
    AppsFlyer().SendEvent(eventName, values);
    Corvuna::Logger().LogEvent(ServiceName(), eventName, asSent);
}

void AppsFlyerAnalyticsService::PreInitialize() {
    Corvuna::Logger().LogInfo("PreInitialize AppsFlyer");
    AppsFlyer().SetDebug(IsVerbose());
    AppsFlyer().SetAdRevenueDebug(IsVerbose());

    // Has to exist before `Init`, whose callback captures it.
    _appsFlyerListener = Engine::SceneObject::Create(std::string(ListenerObjectName))->Add<AppsFlyerListener>();
    // Scenes may change between the two stages; the object gets its lasting parent only in
    // `StartService`.
    Engine::Scenes::KeepAcrossLoads(_appsFlyerListener->Owner());
    ServiceLocator().Bind<AppsFlyerListener>().FromComponent(_appsFlyerListener);

    const auto settings = ServiceLocator().Resolve<AppsFlyerSettings>();
    AppsFlyer().Init(settings->AndroidDevKey(), settings->IosAppId(),
                     [listener = _appsFlyerListener](const std::string& json) {
                         // The data arrives later, so the callback holds its own reference and
                         // tests that the listener is still there.
                         if (listener) listener->OnConversionDataSuccess(json);
                     });
    // Settled before `Start`, so that it applies from the first data sent. With the AdMob form,
    // consent is read from the TCF data that the form leaves; without it, the user is declared to
    // be outside the GDPR.
    if (IsAdMobEnabled()) {
        AppsFlyer().EnableTcfDataCollection();
    } else {
        AppsFlyer().SetConsentOfNonGdprUser();
    }
}

bool AppsFlyerAnalyticsService::IsAdMobEnabled() const {
    const auto privacy = ServiceLocator().Resolve<PrivacyPolicySettings>();
    // Missing privacy settings count as no AdMob form.
    return privacy && privacy->UseAdMobConsentForm();
}

void AppsFlyerAnalyticsService::StartService(bool) {
    Corvuna::Logger().LogInfo("Initialize AppsFlyer (StartSdk)");
    _appsFlyerListener->Owner().SetParent(ServiceLocator().Resolve<AnalyticsManagerSettings>()->ParentSceneObject);
    AppsFlyer().Start();
    AppsFlyer().StartAdRevenue();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

} // namespace CorvunaSDK
