/*
 * Lists the fields of each analytics provider's block for the engine's tables and holds the few
 * rules that go beyond plain storage. These are the limit on the heartbeat interval, the check for
 * any enabled provider, and the Firebase switch, which is read from the analytics block of the
 * shared settings.
 */
#include "sdk/core/settings/analytics_settings.h"

#include <algorithm>

#include "engine/assets/table.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using Engine::Table;

// A new provider switch needs a line here, next to its field, its setter and its event in the
// header, and a term in `IsAnyAnalyticsEnabled`.
void AnalyticsSettings::Describe(Table<AnalyticsSettings> table) {
    table.Field<&AnalyticsSettings::_useLegacyEventSystem>("_useLegacyEventSystem");
    table.Field<&AnalyticsSettings::_isFacebookEnabled>("_isFacebookEnabled");
    table.Field<&AnalyticsSettings::_isGameAnalyticsEnabled>("_isGameAnalyticsEnabled");
    table.Field<&AnalyticsSettings::_isAppMetricaEnabled>("_isAppMetricaEnabled");
    table.Field<&AnalyticsSettings::_isAppsFlyerEnabled>("_isAppsFlyerEnabled");
    table.Field<&AnalyticsSettings::_isFirebaseEnabled>("_isFirebaseEnabled");
    table.Field<&AnalyticsSettings::_isNimboAnalyticsEnabled>("_isNimboAnalyticsEnabled");
    table.Field<&AnalyticsSettings::_heartbeatsInterval>("_heartbeatsInterval");
}

void AnalyticsSettings::SetHeartbeatsInterval(float seconds) {
    // 2^31 is 2147483648, a power of two, so a float holds it exactly. The shift is unsigned
    // because the value does not fit a signed 32-bit int.
    constexpr float kLongest = 1U << 31U;
    // Values outside the range move to the nearer end: -5 becomes 0, 45 stays 45, and 1e12 becomes
    // 2147483648.
    _heartbeatsInterval = std::clamp(seconds, 0.0f, kLongest);
}

bool AnalyticsSettings::IsAnyAnalyticsEnabled() const {
    // Only the provider switches count. The legacy mode and the heartbeat interval have no say,
    // and one enabled provider is enough.
    return _isFacebookEnabled || _isGameAnalyticsEnabled || _isAppMetricaEnabled || _isAppsFlyerEnabled ||
           _isFirebaseEnabled || _isNimboAnalyticsEnabled;
}

// Each name repeats the spelling of its member letter by letter. A change to a string changes the
// name under which the table knows the field, even if the member stays the same.
void NimboAnalyticsSettings::Describe(Table<NimboAnalyticsSettings> table) {
    table.Field<&NimboAnalyticsSettings::_iosApiKey>("_iosApiKey");
    table.Field<&NimboAnalyticsSettings::_androidApiKey>("_androidApiKey");
    table.Field<&NimboAnalyticsSettings::_iosServerName>("_iosServerName");
    table.Field<&NimboAnalyticsSettings::_adnroidServerName>("_adnroidServerName");
}

void GameAnalyticsSettings::Describe(Table<GameAnalyticsSettings> table) {
    table.Field<&GameAnalyticsSettings::_iosGameAnalyticsGameKey>("_iosGameAnalyticsGameKey");
    table.Field<&GameAnalyticsSettings::_iosGameAnalyticsSecretKey>("_iosGameAnalyticsSecretKey");
    table.Field<&GameAnalyticsSettings::_androidGameAnalyticsGameKey>("_androidGameAnalyticsGameKey");
    table.Field<&GameAnalyticsSettings::_androidGameAnalyticsSecretKey>("_androidGameAnalyticsSecretKey");
}

void AppsFlyerSettings::Describe(Table<AppsFlyerSettings> table) {
    table.Field<&AppsFlyerSettings::_appsFlyerDevKey>("_appsFlyerDevKey");
    table.Field<&AppsFlyerSettings::_appsFlyerAndroidDevKey>("_appsFlyerAndroidDevKey");
    table.Field<&AppsFlyerSettings::_iosAppId>("_iosAppId");
}

void FacebookSDKSettings::Describe(Table<FacebookSDKSettings> table) {
    table.Field<&FacebookSDKSettings::_appName>("_appName");
    table.Field<&FacebookSDKSettings::_appId>("_appId");
    table.Field<&FacebookSDKSettings::_clientToken>("_clientToken");
}

void AppMetricaSettings::Describe(Table<AppMetricaSettings> table) {
    table.Field<&AppMetricaSettings::_appMetricaApiKey>("_appMetricaApiKey");
}

// Only the modules belong to this block. The switch of the provider itself is listed with
// `AnalyticsSettings`.
void FirebaseSettings::Describe(Table<FirebaseSettings> table) {
    table.Field<&FirebaseSettings::_activeModules>("_activeModules");
}

bool FirebaseSettings::IsFirebaseEnabled() {
    const auto settings = Settings::Instance();
    // Missing settings count as disabled, so this can be asked when there is no settings object.
    return settings && settings->AnalyticsSettings().IsFirebaseEnabled();
}

} // namespace CorvunaSDK
