/*
 * Plugs analytics into the SDK start-up in two stages. ConfigureAnalyticsModule binds what must
 * exist early, the user info and the register of currency getters, and adds an installer. If the
 * settings allow it, the installer binds the services; its InitializeModule then starts the
 * manager and waits for it.
 */
#include "sdk/analytics/analytics_module.h"

#include "engine/scene/scene_object.h"
#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/game/analytics_game_service.h"
#include "sdk/analytics/heartbeats/heartbeat_service.h"
#include "sdk/analytics/user/analytics_user_service.h"
#include "sdk/analytics/user/user_analytics_info.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/locator/installers.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/startup/att_service.h"

namespace CorvunaSDK {
namespace {

class AnalyticsModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Analytics; }

    bool IsModuleNeedToBeInstalled(const CoreSettings& coreSettings) const override {
        // The core switch is tested first, so AnalyticsSettings is resolved only when analytics is
        // on at all.
        return coreSettings.IsAnalyticsEnabled() &&
               ServiceLocator().Resolve<AnalyticsSettings>()->IsAnyAnalyticsEnabled();
    }

    void InstallModule() override {
        IServiceLocator& locator = ServiceLocator();
        locator.Bind<IAnalyticsUserService>().AsSingleton<AnalyticsUserService>();
        locator.Bind<IAnalyticsGameService>().AsSingleton<AnalyticsGameService>();
        locator.Bind<IHeartbeatService>().AsSingleton<HeartbeatService>();
        locator.Bind<IAnalyticsManager>().AsSingleton<AnalyticsManager>();
        // Without ads the service stays unbound, and the manager has no ads service to give out.
        if (locator.Resolve<AdvertisingSettings>()->IsAnyAdsEnabled()) {
            locator.Bind<IAnalyticsAdsService>().AsSingleton<AnalyticsAdsService>();
        }
    }

    Engine::Routine InitializeModule() override {
        // Must come before Initialize, which reads IsTrackingEnabled from these settings. The
        // heartbeat counter later takes its interval and parent object from them.
        BindManagerSettings();
        const auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
        manager->Initialize();
        while (!manager->IsInitialized()) co_await Engine::WaitFrames(1);
    }

    void BindManagerSettings() const {
        IServiceLocator& locator = ServiceLocator();
        const auto settings = locator.Resolve<AnalyticsSettings>();
        locator.Bind<AnalyticsManagerSettings>().FromInstance(
            std::make_shared<AnalyticsManagerSettings>(AnalyticsManagerSettings{
                .IsTrackingEnabled = IsTrackingEnabled(locator),
                .UseLegacyEventSystem = settings->UseLegacyEventSystem(),
                .HeartbeatsInterval = settings->HeartbeatsInterval(),
                .ParentSceneObject = Engine::SceneObject::Create("AnalyticsManager", &Corvuna::Instance()->Owner())}));
    }
};

} // namespace

void ConfigureAnalyticsModule() {
    IServiceLocator& locator = Corvuna::ServiceLocator();
    BindUserAnalyticsInfo(locator);
    // Bound here and not in InstallModule, so that getters can be registered before the module is
    // installed, or even if it never is.
    locator.Bind<HeartbeatCurrentValues>().AsSingleton();
    locator.AddInstaller(std::make_shared<AnalyticsModuleInstaller>());
}

} // namespace CorvunaSDK
