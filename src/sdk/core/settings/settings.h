/*
 * Holds the SDK's configuration in one asset object, with a block for each service or area.
 * `Instance` gives the shared object, whose members are bound to the asset through `Describe`. The
 * accessors hand out mutable references to blocks stored by value, so a change made through one is
 * seen by all who read the same block. Such a reference is valid only as long as the `Settings`
 * object lives.
 */
#pragma once

#include "engine/assets/assets.h"
#include "sdk/core/settings/advertising_settings.h"
#include "sdk/core/settings/analytics_settings.h"
#include "sdk/core/settings/core_settings.h"
#include "sdk/core/settings/privacy_settings.h"

namespace Engine {
// The declaration is enough for the shared pointer below; settings.cpp includes the full class.
class Sprite;
}

namespace CorvunaSDK {

/// Everything that a game configures in the SDK: `content/settings/Corvuna/CorvunaSDKSettings.json`. Keys and tokens
/// live only there. Services get the blocks from the locator.
class Settings final : public Engine::Asset {
public:
    // The name without folder or extension; `Instance` puts the folder in front and
    // `TryLoadSettings` adds the rest.
    static constexpr std::string_view SettingsAssetName = "CorvunaSDKSettings";

    static void Describe(Engine::Table<Settings> table);
    /// Null, and tried again next time, while the asset is missing or unusable.
    static Engine::Shared<Settings> Instance();

    /// Shown in the privacy window; may be null.
    Engine::Shared<Engine::Sprite> AppIconTexture;

    // Each accessor is named like the type it returns. Inside the class the plain name therefore
    // means the method, and the types need the `CorvunaSDK::` prefix here and at the members
    // below.
    CorvunaSDK::CoreSettings& CoreSettings() { return _coreSettings; }
    CorvunaSDK::PrivacyPolicySettings& PrivacyPolicySettings() { return _privacyPolicySettings; }
    CorvunaSDK::LoggingSettings& LoggingSettings() { return _loggingSettings; }
    CorvunaSDK::AnalyticsSettings& AnalyticsSettings() { return _analyticsSettings; }
    CorvunaSDK::FacebookSDKSettings& FacebookSDKSettings() { return _facebookSDKSettings; }
    CorvunaSDK::GameAnalyticsSettings& GameAnalyticsSettings() { return _gameAnalyticsSettings; }
    CorvunaSDK::AppMetricaSettings& AppMetricaSettings() { return _appMetricaSettings; }
    CorvunaSDK::FirebaseSettings& FirebaseSettings() { return _firebaseSettings; }
    CorvunaSDK::AppsFlyerSettings& AppsFlyerSettings() { return _appsFlyerSettings; }
    CorvunaSDK::NimboAnalyticsSettings& NimboAnalyticsSettings() { return _nimboAnalyticsSettings; }
    CorvunaSDK::AdvertisingSettings& AdvertisingSettings() { return _advertisingSettings; }
    CorvunaSDK::IronSourceSettings& IronSourceSettings() { return _ironSourceSettings; }
    CorvunaSDK::AppLovinSdkSettings& AppLovinSdkSettings() { return appLovinSdkSettings; }
    CorvunaSDK::AdMobSettings& AdMobSettings() { return _adMobSettings; }
    CorvunaSDK::AmazonSettings& AmazonSettings() { return _amazonSettings; }

private:
    // Private, as it is meant to be called through the `Engine::Asset` base and not by users of
    // the settings.
    void OnFieldsRead() override;

    CorvunaSDK::CoreSettings _coreSettings;
    CorvunaSDK::PrivacyPolicySettings _privacyPolicySettings;
    CorvunaSDK::LoggingSettings _loggingSettings;
    CorvunaSDK::AnalyticsSettings _analyticsSettings;
    CorvunaSDK::FacebookSDKSettings _facebookSDKSettings;
    CorvunaSDK::GameAnalyticsSettings _gameAnalyticsSettings;
    CorvunaSDK::AppMetricaSettings _appMetricaSettings;
    CorvunaSDK::FirebaseSettings _firebaseSettings;
    CorvunaSDK::AppsFlyerSettings _appsFlyerSettings;
    CorvunaSDK::NimboAnalyticsSettings _nimboAnalyticsSettings;
    CorvunaSDK::AdvertisingSettings _advertisingSettings;
    CorvunaSDK::IronSourceSettings _ironSourceSettings;
    // Bound in `Describe` under this exact name, without the leading underscore that the other
    // blocks have.
    CorvunaSDK::AppLovinSdkSettings appLovinSdkSettings;
    CorvunaSDK::AdMobSettings _adMobSettings;
    CorvunaSDK::AmazonSettings _amazonSettings;
};

} // namespace CorvunaSDK
