/*
 * Registers the whole SDK with the engine: first the types it adds, then the functions to run in
 * two start-up phases, before and after the first scene. Nothing is configured here; the functions
 * are only handed over, and the engine calls them when their phase comes.
 */
#include "sdk/module.h"

#include "engine/assets/table.h"
#include "engine/core/startup.h"
#include "sdk/ads/advertising_module.h"
#include "sdk/ads/applovin/adapters_data.h"
#include "sdk/ads/applovin/applovin_installer.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/analytics/providers/provider_installers.h"
#include "sdk/anr/mono_anr_checker.h"
#include "sdk/consent/corvuna_privacy_policy.h"
#include "sdk/consent/form/admob_consent_manager.h"
#include "sdk/consent/privacy/privacy_policy_service.h"
#include "sdk/consent/privacy/privacy_window.h"
#include "sdk/consent/web/in_app_web_presenter.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"
#include "sdk/debug/module.h"
#include "sdk/remote_config/remote_config_defaults.h"
#include "sdk/remote_config/remote_config_service.h"

namespace CorvunaSDK {

void RegisterSdk() {
    using enum Engine::StartupPhase;
    namespace Startup = Engine::Startup;

    Engine::Types::Add<AdaptersData, Corvuna, Settings, RemoteConfigDefaults>();
    Engine::Types::Add<PrivacyPolicyController, PrivacyWindowView>();
    Engine::Types::Add<Anr::CheckerSettingsSO, Anr::MonoAnrChecker>();
    // Also queues a hook of its own for `BeforeFirstScene`, ahead of those below.
    RegisterDebugTools();

    Startup::Add(BeforeFirstScene, AdMobConfiguration::Configure);
    Startup::Add(BeforeFirstScene, CorvunaPrivacyPolicy::Setup);
    Startup::Add(BeforeFirstScene, ConfigureAnalyticsModule);
    // Only subscribes to the event that Firebase's dependencies are ready. It belongs in the early
    // phase, since the subscription has to exist before the event is raised.
    Startup::Add(BeforeFirstScene, RemoteConfigService::BeforeSceneLoaded);

    // These run after the entry object's creation and before its first run.
    Startup::Add(AfterFirstScene, PrivacyPolicyModuleConfiguration::Configure);
    Startup::Add(AfterFirstScene, WebPresenterConfiguration::Configure);
    // The analytics module itself is configured in the earlier phase, its providers only in this
    // one.
    Startup::Add(AfterFirstScene, ConfigureAnalyticsProviders);
    Startup::Add(AfterFirstScene, AdvertisingModuleConfiguration::Configure);
    Startup::Add(AfterFirstScene, AppLovinAdvertisingConfiguration::Configure);
}

} // namespace CorvunaSDK
