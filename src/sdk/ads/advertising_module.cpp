/*
 * Registers an installer that binds the ad controllers and the manager, then starts them in a
 * second step. The manager reads its settings while initializing, so that step binds them first.
 * The module counts as started when its mediations have reported.
 */
#include "sdk/ads/advertising_module.h"

#include "sdk/ads/advertising_manager.h"
#include "sdk/ads/advertising_mediator.h"
#include "sdk/ads/controllers/banner_controller.h"
#include "sdk/ads/controllers/full_screen_controllers.h"
#include "sdk/ads/corvuna_advertising.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/locator/installers.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/startup/att_service.h"

namespace CorvunaSDK {
namespace {

// Keeps the tracking choice as it stood when the module was initialized; a later change does not
// reach it.
class AdvertisingManagerSettings final : public IAdvertisingManagerSettings {
public:
    explicit AdvertisingManagerSettings(bool isTrackingEnabled) : _isTrackingEnabled(isTrackingEnabled) {}
    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }

private:
    bool _isTrackingEnabled;
};

class AdvertisingModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Advertising; }

    bool IsModuleNeedToBeInstalled(const CoreSettings& coreSettings) const override {
        // The advertising settings are looked up only if the core settings have advertising on.
        return coreSettings.IsAdvertisingEnabled() &&
               ServiceLocator().Resolve<AdvertisingSettings>()->IsAnyAdsEnabled();
    }

    void InstallModule() override {
        IServiceLocator& locator = ServiceLocator();
        locator.Bind<BannerController>().AsSingleton();
        locator.Bind<InterstitialController>().AsSingleton();
        locator.Bind<RewardedVideoController>().AsSingleton();
        locator.Bind<IAdvertisingManager>().AsSingleton<AdvertisingManager>();
    }

    Engine::Routine InitializeModule() override {
        IServiceLocator& locator = ServiceLocator();
        locator.Bind<IAdvertisingManagerSettings>().FromInstance(
            std::make_shared<AdvertisingManagerSettings>(IsTrackingEnabled(locator)));
        const auto manager = locator.Resolve<IAdvertisingManager>();
        manager->Initialize();
        // Created at the binding instead of at first use. It comes before the mediator, whose
        // locks go through `CorvunaAdvertising`.
        locator.Bind<CorvunaAdvertising>().AsSingleton(/*lazyInitiate=*/false);
        if (locator.Resolve<CoreSettings>()->UseInAppWebPresenter() ||
            locator.Resolve<PrivacyPolicySettings>()->UseAdMobConsentForm()) {
            // Needed only if a web view or consent form can cover the ads. Nothing here resolves
            // it, so a lazy binding would leave its event subscriptions unmade.
            locator.Bind<AdvertisingMediator>().AsSingleton(/*lazyInitiate=*/false);
        }
        while (!manager->IsInitialized()) co_await Engine::WaitFrames(1);
    }
};

} // namespace

void AdvertisingModuleConfiguration::Configure() {
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<AdvertisingModuleInstaller>());
}

} // namespace CorvunaSDK
