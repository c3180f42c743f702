/*
 * Makes the debug tools known to the engine in one call: their component types go into the type
 * registry, and one start-up hook is queued for the phase before the first scene.
 */
#include "sdk/debug/module.h"

#include "engine/assets/table.h"
#include "engine/core/startup.h"
#include "sdk/debug/corvuna_debug.h"
#include "sdk/debug/corvuna_debug_panel.h"
#include "sdk/debug/debug_controls.h"
#include "sdk/debug/debug_labels.h"
#include "sdk/debug/debug_widget.h"
#include "sdk/debug/settings/advertising_panels.h"
#include "sdk/debug/settings/analytics_panels.h"
#include "sdk/debug/settings/logging_panel.h"
#include "sdk/debug/settings/privacy_panels.h"

namespace CorvunaSDK {

void RegisterDebugTools() {
    namespace Types = Engine::Types;
    Types::Add<DevelopmentBuild, DebugWidget, CorvunaDebugPanel, AvailabilityLabel>();
    Types::Add<ButtonsComponent, GridLayoutComponent, SelectButton, ToggleButton>();
    Types::Add<AppVersionComponent, CorvunaConsole, EngineVersionComponent, FpsCounter, SdkVersionComponent>();

    // `AbstractDebugSettingsPanel` has no entry, as its pure virtual `Initialize` means no object
    // of it can exist.
    Types::Add<SettingsDebugInfo, BoolData, LoggingSettingsDebugPanel>();
    Types::Add<PrivacyPolicyDebugPanel, ConsentManagerDebugPanel>();
    Types::Add<AdvertisingSettingsDebugPanel, AmazonSettingsPanel, AppLovinSettingsDebugPanel>();
    // These two are rows, not sections; `AppLovinSettingsDebugPanel` makes copies of them.
    Types::Add<AppLovinAdapterDataPanel, AppLovinModuleSettingsDebug>();
    Types::Add<AnalyticsSettingsDebugPanel, AppMetricaSettingsDebugPanel, AppsFlyerSettingsDebugPanel,
               FacebookSettingsDebugPanel, FirebaseSettingsDebugPanel, GameAnalyticsSettingsDebugPanel,
               NimboAnalyticsSettingsDebugPanel>();

    // The function is handed over, not called, so nothing is configured during registration.
    Engine::Startup::Add(Engine::StartupPhase::BeforeFirstScene, DebugConfiguration::Configure);
}

} // namespace CorvunaSDK
