/*
 * Registers what the AppLovin mediation needs at start-up: the service with its three ad modules
 * and the Amazon adapter, and separately the Audience Network adapter. Configure only adds the
 * installers; the binding happens when they are run.
 */
#include "sdk/ads/applovin/applovin_installer.h"

#include "sdk/ads/advertising_installer.h"
#include "sdk/ads/applovin/amazon_ads_adapter.h"
#include "sdk/ads/applovin/applovin_banner_module.h"
#include "sdk/ads/applovin/applovin_full_screen_modules.h"
#include "sdk/ads/applovin/facebook_ads_adapter.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

class AppLovinInstaller final
    : public AbstractAdvertisingInstaller<AppLovinSdkSettings, AppLovinAdvertisingServiceImplementor> {
    bool IsEnabled(const AdvertisingSettings& settings) const override { return settings.IsAppLovinEnabled(); }

    void InstallAdModules() override {
        InstallAdImplementor<AppLovinRewardedVideoModuleImplementor>();
        InstallAdImplementor<AppLovinInterstitialModuleImplementor>();
        InstallAdImplementor<AppLovinBannerModuleImplementor>();
        // The service initializes every adapter in this list, and each ad module picks out those
        // that implement the interface for its kind.
        Service().CustomAdapters.push_back(BindAndResolve<AmazonAdsAdapter>());
    }
};

class FacebookAdsAdapterInstaller final : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(IServiceLocator& locator) override {
        const auto settings = locator.Resolve<AdvertisingSettings>();
        // Either mediation can use this adapter, so it has an installer of its own. Without
        // settings, or with both mediations off, nothing is bound.
        if (!settings || !(settings->IsIronSourceEnabled() || settings->IsAppLovinEnabled())) return;
        locator.Bind<IFacebookAdsAdapter>().AsSingleton<FacebookAdsAdapter>();
    }
};

} // namespace

void AppLovinAdvertisingConfiguration::Configure() {
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<AppLovinInstaller>());
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<FacebookAdsAdapterInstaller>());
}

} // namespace CorvunaSDK
