/*
 * Loads the SDK's settings asset on first use and shares that one object from then on. `Describe`
 * ties the names in the table to the members, `Instance` loads through `TryLoadSettings` and
 * caches the result, and `OnFieldsRead` passes one value through its setter.
 */
#include "sdk/core/settings/settings.h"

#include <fmt/format.h>

#include "engine/assets/table.h"
#include "engine/render/sprite.h"
#include "sdk/core/settings/singleton_settings_asset.h"

namespace CorvunaSDK {

using Engine::Table;

// A new block needs a line here besides its member and accessor, or the table doesn't know it.
void Settings::Describe(Table<Settings> table) {
    table.Field<&Settings::AppIconTexture>("AppIconTexture");
    table.Field<&Settings::_coreSettings>("_coreSettings");
    table.Field<&Settings::_privacyPolicySettings>("_privacyPolicySettings");
    table.Field<&Settings::_loggingSettings>("_loggingSettings");
    table.Field<&Settings::_analyticsSettings>("_analyticsSettings");
    table.Field<&Settings::_facebookSDKSettings>("_facebookSDKSettings");
    table.Field<&Settings::_gameAnalyticsSettings>("_gameAnalyticsSettings");
    table.Field<&Settings::_appMetricaSettings>("_appMetricaSettings");
    table.Field<&Settings::_firebaseSettings>("_firebaseSettings");
    table.Field<&Settings::_appsFlyerSettings>("_appsFlyerSettings");
    table.Field<&Settings::_nimboAnalyticsSettings>("_nimboAnalyticsSettings");
    table.Field<&Settings::_advertisingSettings>("_advertisingSettings");
    table.Field<&Settings::_ironSourceSettings>("_ironSourceSettings");
    table.Field<&Settings::appLovinSdkSettings>("appLovinSdkSettings");
    table.Field<&Settings::_adMobSettings>("_adMobSettings");
    table.Field<&Settings::_amazonSettings>("_amazonSettings");
}

Engine::Shared<Settings> Settings::Instance() {
    auto& instance = Engine::Immortal<Engine::Shared<Settings>>();
    if (instance) return instance;
    // The name becomes `Corvuna/CorvunaSDKSettings`, which `TryLoadSettings` looks up as
    // `settings/Corvuna/CorvunaSDKSettings.json`.
    instance = TryLoadSettings<Settings>(fmt::format("{}/{}", CorvunaConstants::ResourcesFolder, SettingsAssetName));
    return instance;
}

void Settings::OnFieldsRead() {
    // The table is bound to the fields and not to setters, so the interval is handed back to its
    // setter here and gets the same treatment as one set in code.
    _analyticsSettings.SetHeartbeatsInterval(_analyticsSettings.HeartbeatsInterval());
}

} // namespace CorvunaSDK
