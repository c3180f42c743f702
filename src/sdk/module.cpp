#include "sdk/module.h"

#include "engine/assets/table.h"
#include "engine/core/startup.h"
#include "sdk/ads/advertising_module.h"
#include "sdk/ads/applovin/applovin_installer.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/analytics/providers/provider_installers.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"
#include "sdk/remote_config/remote_config_defaults.h"
#include "sdk/remote_config/remote_config_service.h"

namespace CorvunaSDK {

void RegisterSdk() {
    using enum Engine::StartupPhase;
    namespace Startup = Engine::Startup;

    Engine::Types::Add<Corvuna, Settings, RemoteConfigDefaults>();

    Startup::Add(BeforeFirstScene, ConfigureAnalyticsModule);
    Startup::Add(BeforeFirstScene, RemoteConfigService::BeforeSceneLoaded);

    // These run after the entry object's creation and before its first run.
    Startup::Add(AfterFirstScene, ConfigureAnalyticsProviders);
    Startup::Add(AfterFirstScene, ConfigureAdvertisingModule);
    Startup::Add(AfterFirstScene, ConfigureAppLovinAdvertising);
}

} // namespace CorvunaSDK
