/*
 * Names the fields of the privacy and AdMob blocks for the asset table. The AdMob block is not
 * stored in the privacy block but fetched from the shared `Settings` instance.
 */
#include "sdk/core/settings/privacy_settings.h"

#include "engine/scene/scene_object.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using Engine::Table;

void PrivacyPolicySettings::Describe(Table<PrivacyPolicySettings> table) {
    table.Field<&PrivacyPolicySettings::_window>("_window");
    table.Field<&PrivacyPolicySettings::_iosPrivacyPolicyLink>("_iosPrivacyPolicyLink");
    table.Field<&PrivacyPolicySettings::_iosTermsLink>("_iosTermsLink");
    table.Field<&PrivacyPolicySettings::_androidPrivacyPolicyLink>("_androidPrivacyPolicyLink");
    table.Field<&PrivacyPolicySettings::_androidTermsLink>("_androidTermsLink");
    table.Field<&PrivacyPolicySettings::_useAdMobConsentForn>("_useAdMobConsentForn");
    table.Field<&PrivacyPolicySettings::_privacyPolicyTexts>("PrivacyPolicyTexts");
}

void PrivacyPolicySettings::SetPrivacyPolicyTexts(std::optional<PrivacyPolicyTexts> texts) {
    // Returns before the assignment, so a refused call keeps the earlier texts and this setter
    // can't clear them.
    if (!texts) return Corvuna::Logger().LogError("Texts overrides object is null!");
    _privacyPolicyTexts = std::move(texts);
}

AdMobSettings& PrivacyPolicySettings::AdMobPrivacyPolicySettings() {
    // The reference outlives the temporary pointer because `Settings::Instance` keeps its own copy
    // once the asset is loaded.
    return Settings::Instance()->AdMobSettings();
}

void AdMobSettings::Describe(Table<AdMobSettings> table) {
    table.Field<&AdMobSettings::_adMobIosAppID>("_adMobIosAppID");
    table.Field<&AdMobSettings::_aDMobAndroidAppId>("_aDMobAndroidAppId");
}

} // namespace CorvunaSDK
