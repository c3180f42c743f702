/*
 * Lists the fields of the advertising blocks for the engine's tables and holds the lookups that
 * need more than a field. The `Describe` functions pair each listed member with its name, while
 * the AppLovin block finds ad units by kind and reaches the AdMob block through the shared
 * settings.
 */
#include "sdk/core/settings/advertising_settings.h"

#include <algorithm>

#include "engine/assets/table.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using Engine::Table;

// `Describe` is a member, so it can take pointers to private fields. The names are plain strings,
// so renaming a member leaves its name in the table as it was.
void AdvertisingSettings::Describe(Table<AdvertisingSettings> table) {
    table.Field<&AdvertisingSettings::_isEditorAdsEnabled>("_isEditorAdsEnabled");
    table.Field<&AdvertisingSettings::_isIronSourceEnabled>("_isIronSourceEnabled");
    table.Field<&AdvertisingSettings::_isAppLovinEnabled>("_isAppLovinEnabled");
    table.Field<&AdvertisingSettings::_supportedAdModules>("_supportedAdModules");
}

void AdModuleSettings::Describe(Table<AdModuleSettings> table) {
    table.Field<&AdModuleSettings::_adType>("_adType");
    table.Field<&AdModuleSettings::_iosModuleID>("_iosModuleID");
    table.Field<&AdModuleSettings::_androidModuleId>("_androidModuleId");
}

void AppLovinSdkSettings::Describe(Table<AppLovinSdkSettings> table) {
    table.Field<&AppLovinSdkSettings::_sdkKey>("_sdkKey");
    table.Field<&AppLovinSdkSettings::_adModulesSettings>("_adModulesSettings");
    table.Field<&AppLovinSdkSettings::_appLovinBannerPosition>("_appLovinBannerPosition");
    table.Field<&AppLovinSdkSettings::_bannerBackgroundColor>("_bannerBackgroundColor");
}

AdModuleSettings AppLovinSdkSettings::GetAdModuleSettingsForAdType(AdType type) const {
    // The match is by equality, not by bits, and the first entry of that kind wins. A combined
    // value such as banner plus interstitial would not find the separate entry of either.
    const auto found = std::ranges::find(_adModulesSettings, type, &AdModuleSettings::Type);
    // Returned by value, because the fallback is a temporary: it carries the requested kind and
    // empty ids.
    return found == _adModulesSettings.end() ? AdModuleSettings(type) : *found;
}

AdMobSettings& AppLovinSdkSettings::AdMobAppLovinSettings() {
    // Gives the live block inside the settings object, not a copy, so changes made through the
    // reference stay there.
    return Settings::Instance()->AdMobSettings();
}

void AmazonSettings::Describe(Table<AmazonSettings> table) {
    table.Field<&AmazonSettings::_appId>("_appId");
    table.Field<&AmazonSettings::_bannerSlotId>("_bannerSlotId");
    table.Field<&AmazonSettings::_rewardSlotId>("_rewardSlotId");
    table.Field<&AmazonSettings::_interVideoSlotId>("_interVideoSlotId");
    table.Field<&AmazonSettings::_interStaticSlotId>("_interStaticSlotId");
}

void IronSourceSettings::Describe(Table<IronSourceSettings> table) {
    table.Field<&IronSourceSettings::_appKey>("_appKey");
    table.Field<&IronSourceSettings::_bannerPosition>("_bannerPosition");
    table.Field<&IronSourceSettings::_bannerSize>("_bannerSize");
}

} // namespace CorvunaSDK
