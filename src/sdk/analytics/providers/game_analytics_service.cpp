/*
 * Brings up GameAnalytics in a single pass: it creates the scene object from its template,
 * initializes the SDK with the Android keys, subscribes to ad impressions and reports success
 * before StartService returns. No callback is involved, so whatever waits for the report is called
 * from within StartService.
 */
#include "sdk/analytics/providers/game_analytics_service.h"

#include "engine/scene/templates.h"
#include "platform/services/game_analytics.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/advertising_settings.h"
#include "sdk/core/settings/analytics_settings.h"

namespace CorvunaSDK {

using Platform::Services::GameAnalytics;

void GameAnalyticsService::SendEvent(std::string_view, const Properties&) {
    Corvuna::Logger().LogError("GameAnalytics event sending not supported");
}

void GameAnalyticsService::StartService(bool) {
    Corvuna::Logger().LogInfo("Initialize GameAnalytics");
    const IServiceLocator& locator = ServiceLocator();
    // The object is placed under the analytics manager's parent object, and exists before
    // Initialize is called.
    Engine::Instantiate(Engine::Templates::Load("sdk/GameAnalytics"),
                        {.parent = locator.Resolve<AnalyticsManagerSettings>()->ParentSceneObject});

    const auto settings = locator.Resolve<GameAnalyticsSettings>();
    GameAnalytics().SetInfoLogInBuild(IsVerbose());
    GameAnalytics().Initialize(settings->AndroidGameKey(), settings->AndroidSecretKey());

    const auto advertising = locator.Resolve<AdvertisingSettings>();
    // The two checks are independent: with both mediations enabled, both subscriptions are made.
    if (advertising->IsIronSourceEnabled()) GameAnalytics().SubscribeIronSourceImpressions();
    if (advertising->IsAppLovinEnabled()) GameAnalytics().SubscribeMaxImpressions();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

} // namespace CorvunaSDK
