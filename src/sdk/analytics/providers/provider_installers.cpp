/*
 * Ties each analytics provider to its settings, its service and the adapters that translate
 * reports into its events. ConfigureAnalyticsProviders hands one installer per provider to the
 * service locator. An installer answers whether its provider is enabled, and its Install methods
 * add adapters to the ads, game and user services. Those adapters are built around the installer's
 * Service(), so reports given to the three services end up in the provider's SendEvent or its
 * other methods. A provider without an override for one of the areas adds nothing to it in this
 * code.
 */
#include "sdk/analytics/providers/provider_installers.h"

#include "sdk/analytics/ads/every_step_analytics_ads.h"
#include "sdk/analytics/ads/milestone_analytics_ads.h"
#include "sdk/analytics/game/analytics_game_service.h"
#include "sdk/analytics/game/game_adapters.h"
#include "sdk/analytics/nimbo/nimbo_adapters.h"
#include "sdk/analytics/providers/analytics_installer.h"
#include "sdk/analytics/providers/appmetrica_analytics_service.h"
#include "sdk/analytics/providers/appsflyer_analytics_service.h"
#include "sdk/analytics/providers/appsflyer_listener.h"
#include "sdk/analytics/providers/facebook_analytics_service.h"
#include "sdk/analytics/providers/firebase_analytics_service.h"
#include "sdk/analytics/providers/game_analytics_service.h"
#include "sdk/analytics/providers/nimbo_analytics_service.h"
#include "sdk/analytics/user/analytics_user_service.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

using std::make_shared;

// The list for adapters that serve all these ad types with one object. A new ad type has to be
// added here before the Firebase and AppsFlyer adapters are registered for it.
constexpr std::array kAdTypes{AdType::Banner, AdType::Interstitial, AdType::RewardedVideo};

// The only installer here that adds heartbeat, user and conversion adapters, so those reports
// reach no other provider through this code.
class NimboAnalyticsInstaller final : public AbstractAnalyticsInstaller<NimboAnalyticsSettings, NimboAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsNimboAnalyticsEnabled(); }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        // The game service is fetched from the manager because the interstitial and rewarded
        // adapters need it as well as the provider; it must therefore exist by the time ads are
        // installed.
        IAnalyticsGameService& game = Manager().AnalyticsGameService();
        ads.AddAnalyticsAdMediations(make_shared<NimboAnalyticsAdMediations>(Service()));
        // Each ad type has its own adapter class here, and an adapter is offered only for its own
        // type. AddIfAdTypeEnabled makes the choice, while the mediation adapter above is added
        // without such a check.
        AddIfAdTypeEnabled(make_shared<NimboAnalyticsBannerAds>(Service()), AdType::Banner);
        AddIfAdTypeEnabled(make_shared<NimboAnalyticsInterAds>(game, Service()), AdType::Interstitial);
        AddIfAdTypeEnabled(make_shared<NimboAnalyticsRewardedAds>(game, Service()), AdType::RewardedVideo);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(make_shared<NimboAnalyticsGame>(game, Service()));
        game.AddAnalyticsHeartbeat(make_shared<NimboAnalyticsHeartbeats>(Service()));
    }

    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        user.AddAnalyticsUser(make_shared<NimboAnalyticsUser>(Service()));
        user.AddAnalyticsConversion(make_shared<NimboAnalyticsConversion>(Service()));
    }
};

// Follows the same pattern as the Nimbo installer for ads and game reports, but adds no heartbeat
// and no user adapters.
class AppMetricaInstaller final : public AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsAppMetricaEnabled(); }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        IAnalyticsGameService& game = Manager().AnalyticsGameService();
        ads.AddAnalyticsAdMediations(make_shared<AppMetricaAnalyticsAdMediations>(Service()));
        AddIfAdTypeEnabled(make_shared<AppMetricaAnalyticsBannerAds>(Service()), AdType::Banner);
        AddIfAdTypeEnabled(make_shared<AppMetricaAnalyticsInterAds>(game, Service()), AdType::Interstitial);
        AddIfAdTypeEnabled(make_shared<AppMetricaAnalyticsRewardedAds>(game, Service()), AdType::RewardedVideo);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(make_shared<AppMetricaAnalyticsGame>(game, Service()));
    }
};

class FirebaseInstaller final : public AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsFirebaseEnabled(); }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        // One adapter is shared by the three ad types, so any state it keeps is common to them. It
        // takes the ads service itself, not the game service.
        const auto adapter = make_shared<FirebaseAnalyticsAds>(ads, Service());
        // This goes straight to the ads service instead of through AddIfAdTypeEnabled, so the
        // adapter is registered for banners, interstitials and rewarded videos alike.
        for (const AdType type : kAdTypes) ads.AddAnalyticsAds(adapter, type);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(make_shared<FirebaseAnalyticsGame>(game, Service()));
    }
};

class AppsFlyerInstaller final : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsAppsFlyerEnabled(); }
    // AppsFlyer is the one provider here with work to do at installation, apart from the start
    // that its service makes later through StartService.
    void OnInstalled() override { Service().PreInitialize(); }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        const auto adapter = make_shared<AppsFlyerAnalyticsAds>(ads, Service());
        // One shared adapter again, but registered type by type through AddIfAdTypeEnabled: with
        // only banners enabled, it is added once.
        for (const AdType type : kAdTypes) AddIfAdTypeEnabled(adapter, type);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(make_shared<AppsFlyerAnalyticsGame>(game, Service()));
    }

    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        // AppsFlyer is a source of attribution, not a receiver: what the listener raises goes
        // through the user service to the conversion adapters. The listener must be resolvable by
        // now, and as only a reference is passed, something else has to keep it alive.
        user.RegisterConversionSource(*ServiceLocator().Resolve<AppsFlyerListener>());
    }
};

// Adds no adapters, since the service's SendEvent only logs an error; the installer just ties the
// service to its settings and its switch.
class GameAnalyticsInstaller final : public AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsGameAnalyticsEnabled(); }
};

// Has no adapters for the same reason as GameAnalytics: an event sent to this service would only
// be logged as an error.
class FacebookInstaller final : public AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsFacebookEnabled(); }
};

} // namespace

// Adds all six installers, whether or not their providers are enabled; that question is left to
// IsEnabled. The installer classes are local to this source file, so a new one takes effect only
// if it is also added here.
void ConfigureAnalyticsProviders() {
    IServiceLocator& locator = Corvuna::ServiceLocator();
    locator.AddInstaller(make_shared<NimboAnalyticsInstaller>());
    locator.AddInstaller(make_shared<FirebaseInstaller>());
    locator.AddInstaller(make_shared<FacebookInstaller>());
    locator.AddInstaller(make_shared<GameAnalyticsInstaller>());
    locator.AddInstaller(make_shared<AppsFlyerInstaller>());
    locator.AddInstaller(make_shared<AppMetricaInstaller>());
}

} // namespace CorvunaSDK
