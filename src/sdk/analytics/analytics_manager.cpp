/*
 * Starts the analytics providers and ties the user and game services to that start. Initialize
 * prepares the user service, subscribes the observer to each provider and then hands the whole
 * list to the ServicesInitializer base. ResolveDependencies has to run first, since the other
 * methods use the pointers it stores.
 */
#include "sdk/analytics/analytics_manager.h"

#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/analytics/game/analytics_game_service.h"
#include "sdk/analytics/user/analytics_user_service.h"
#include "sdk/core/locator/service_locator.h"
#include "sdk/core/startup/init_observer.h"

namespace CorvunaSDK {

void AnalyticsManager::ResolveDependencies(IServiceLocator& locator) {
    _serviceLocator = &locator;
    _adsService = locator.Resolve<IAnalyticsAdsService>();
    _userService = locator.Resolve<IAnalyticsUserService>();
    _gameService = locator.Resolve<IAnalyticsGameService>();
}

void AnalyticsManager::Initialize() {
    _userService->Initialize();

    const auto observer = _serviceLocator->Resolve<IInitObserver>();
    Services providers;
    for (const auto& analytics : _serviceLocator->ResolveMany<IAnalytics>()) {
        const auto provider = std::dynamic_pointer_cast<IInitializable>(analytics);
        // An analytics service that isn't IInitializable is neither observed nor started here.
        if (!provider) continue;
        observer->SubscribeToInitializer(*provider, ModuleType::Analytics, analytics->ServiceName());
        providers.push_back(provider);
    }
    ServicesInitializer::Initialize(providers, _serviceLocator->Resolve<AnalyticsManagerSettings>()->IsTrackingEnabled);
}

void AnalyticsManager::BeforeInitializationCallback(InitializationStatus) {
    _userService->SendUserInfo();
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus) {
    // Collecting does not start while no heartbeat listener is registered, so listeners have to be
    // added before this runs.
    _gameService->StartHeartbeatsCollecting();
}

} // namespace CorvunaSDK
