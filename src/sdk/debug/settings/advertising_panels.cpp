/*
 * Fills the advertising sections of the debug settings page from the SDK's settings. In each
 * section `Describe` binds the references by name, and `Initialize` then copies settings into
 * labels and on/off marks. The AppLovin section also grows at run time: it copies its row
 * templates under its own object and passes each copy its data through `Init`. Settings are read
 * once per `Initialize`, so a later change shows only when the page is built again.
 */
#include "sdk/debug/settings/advertising_panels.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "platform/services/amazon_ads.h"
#include "sdk/ads/applovin/adapters_data.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using Engine::Table;

namespace {

/// Of a version for two systems, "android_1.2_ios_1.3", the first half; any other as it is.
std::string ShortVersion(const std::string& version) {
    // "android_1.2_ios_1.3" has exactly three separators. A version with two, such as
    // "1.2_beta_3", stays whole; without this check it would be cut to "1.2_beta".
    constexpr int kSeparatorsOfTwoSystems = 3;
    if (std::ranges::count(version, '_') < kSeparatorsOfTwoSystems) return version;
    // Cuts at the second underscore: in "android_1.2_ios_1.3" the first is at index 7 and the
    // second at 11, which leaves "android_1.2".
    return version.substr(0, version.find('_', version.find('_') + 1));
}

} // namespace

// `Initialize` uses each of these references without a null check, so all of them must be set
// before it runs.
void AdvertisingSettingsDebugPanel::Describe(Table<AdvertisingSettingsDebugPanel> table) {
    table.Required<&AdvertisingSettingsDebugPanel::_editorAds>("_editorAds");
    table.Required<&AdvertisingSettingsDebugPanel::_ironSource>("_ironSource");
    table.Required<&AdvertisingSettingsDebugPanel::_appLovin>("_appLovin");
    table.Required<&AdvertisingSettingsDebugPanel::_modulesHeader>("_modulesHeader");
    table.Required<&AdvertisingSettingsDebugPanel::_banner>("_banner");
    table.Required<&AdvertisingSettingsDebugPanel::_interstitial>("_interstitial");
    table.Required<&AdvertisingSettingsDebugPanel::_rewardedVideo>("_rewardedVideo");
}

void AdvertisingSettingsDebugPanel::Initialize() {
    const AdvertisingSettings& settings = SdkSettings().AdvertisingSettings();
    _editorAds->SetIsActive(settings.IsEditorAdsEnabled());
    _ironSource->SetIsActive(settings.IsIronSourceEnabled());
    _appLovin->SetIsActive(settings.IsAppLovinEnabled());

    _modulesHeader->SetActive(settings.IsAnyAdsEnabled());
    const auto showKind = [&](Engine::Ref<BoolData> row, AdType type) {
        // The mark and the row are switched separately. With ads on but banners off, the banner
        // row is visible with its off mark; with no ads at all the whole row disappears, whatever
        // its mark says.
        row->SetIsActive(settings.IsAdTypeEnabled(type));
        row->Owner().SetActive(settings.IsAnyAdsEnabled());
    };
    showKind(_banner, AdType::Banner);
    showKind(_interstitial, AdType::Interstitial);
    showKind(_rewardedVideo, AdType::RewardedVideo);
}

void AppLovinModuleSettingsDebug::Describe(Table<AppLovinModuleSettingsDebug> table) {
    table.Required<&AppLovinModuleSettingsDebug::_androidId>("_androidId");
}

// The row's own object must carry a label, since the result of `Get` is used unchecked.
void AppLovinModuleSettingsDebug::Init(const AdModuleSettings& settings) const {
    Owner().Get<Engine::Label>()->SetText(Engine::EnumName(settings.Type()));
    _androidId->SetText(settings.AndroidModuleId());
}

void AppLovinAdapterDataPanel::Describe(Table<AppLovinAdapterDataPanel> table) {
    table.Required<&AppLovinAdapterDataPanel::_version>("_version");
}

void AppLovinAdapterDataPanel::Init(const std::string& name, const std::string& version) const {
    Owner().Get<Engine::Label>()->SetText(name);
    // Only the shortened version reaches the label; the adapter data itself is left as it is.
    _version->SetText(ShortVersion(version));
}

void AppLovinSettingsDebugPanel::Describe(Table<AppLovinSettingsDebugPanel> table) {
    table.Required<&AppLovinSettingsDebugPanel::_adMobAppId>("_adMobAppId");
    table.Required<&AppLovinSettingsDebugPanel::_moduleRow>("_moduleRow");
    table.Required<&AppLovinSettingsDebugPanel::_adapterRow>("_adapterRow");
}

// Adds rows and never removes any, so a second call on the same panel would list everything twice.
// `SettingsDebugInfo` calls it once on each fresh copy.
void AppLovinSettingsDebugPanel::Initialize() {
    const AppLovinSdkSettings& settings = SdkSettings().AppLovinSdkSettings();
    _adMobAppId->SetText(AppLovinSdkSettings::AdMobAppLovinSettings().AndroidAppId());
    // Rows are created in this order, ahead of those for the adapters, and all share this panel's
    // object as parent.
    for (const AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner}) {
        Engine::Instantiate(_moduleRow, {.parent = &Owner()})->Init(settings.GetAdModuleSettingsForAdType(type));
    }
    for (const AdapterInfo& adapter : AdaptersData::Instance().Adapters) {
        Engine::Instantiate(_adapterRow, {.parent = &Owner()})->Init(adapter.Name, adapter.Version);
    }
}

void AmazonSettingsPanel::Describe(Table<AmazonSettingsPanel> table) {
    table.Required<&AmazonSettingsPanel::_pluginVersion>("_pluginVersion");
    table.Required<&AmazonSettingsPanel::_sdkVersion>("_sdkVersion");
    table.Required<&AmazonSettingsPanel::_appId>("_appId");
    table.Required<&AmazonSettingsPanel::_bannerSlot>("_bannerSlot");
    table.Required<&AmazonSettingsPanel::_rewardSlot>("_rewardSlot");
    table.Required<&AmazonSettingsPanel::_interVideoSlot>("_interVideoSlot");
    table.Required<&AmazonSettingsPanel::_interStaticSlot>("_interStaticSlot");
}

void AmazonSettingsPanel::Initialize() {
    constexpr const char* kPluginVersion = "1.9.0";
    // Being static, the version is asked of the platform the first time this section is filled and
    // reused each time the page is opened again.
    static const std::string sdkVersion = Platform::Services::AmazonAds().SdkVersion();
    const AmazonSettings& settings = SdkSettings().AmazonSettings();
    _pluginVersion->SetText(kPluginVersion);
    _sdkVersion->SetText(sdkVersion);
    _appId->SetText(settings.AppId());
    _bannerSlot->SetText(settings.BannerSlotId());
    _rewardSlot->SetText(settings.RewardSlotId());
    _interVideoSlot->SetText(settings.InterVideoSlotId());
    _interStaticSlot->SetText(settings.InterStaticSlotId());
}

} // namespace CorvunaSDK
