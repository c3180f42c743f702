/*
 * Fills the analytics sections of the debug settings page: one with a mark for each provider, and
 * one per provider with its own details. Each `Initialize` reads the settings afresh and writes
 * them straight to the labels and marks, so the panels keep no state beyond the references bound
 * in `Describe`. Values such as the client token pass through the inherited `Masked` before they
 * reach a label. The Nimbo and Firebase sections also switch their own object on or off with the
 * provider.
 */
#include "sdk/debug/settings/analytics_panels.h"

#include "engine/assets/table.h"
#include "engine/scene/scene_object.h"
#include "platform/services/appsflyer.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using Engine::Table;

void AnalyticsSettingsDebugPanel::Describe(Table<AnalyticsSettingsDebugPanel> table) {
    table.Required<&AnalyticsSettingsDebugPanel::_legacyEvents>("_legacyEvents");
    table.Required<&AnalyticsSettingsDebugPanel::_nimbo>("_nimbo");
    table.Required<&AnalyticsSettingsDebugPanel::_firebase>("_firebase");
    table.Required<&AnalyticsSettingsDebugPanel::_appsFlyer>("_appsFlyer");
    table.Required<&AnalyticsSettingsDebugPanel::_appMetrica>("_appMetrica");
    table.Required<&AnalyticsSettingsDebugPanel::_gameAnalytics>("_gameAnalytics");
    table.Required<&AnalyticsSettingsDebugPanel::_facebook>("_facebook");
}

// Each mark follows its own setting, so any combination of providers can be shown as on.
void AnalyticsSettingsDebugPanel::Initialize() {
    const AnalyticsSettings& settings = SdkSettings().AnalyticsSettings();
    // The one mark here that stands for a way of sending events and not for a provider.
    _legacyEvents->SetIsActive(settings.UseLegacyEventSystem());
    _nimbo->SetIsActive(settings.IsNimboAnalyticsEnabled());
    _firebase->SetIsActive(settings.IsFirebaseEnabled());
    _appsFlyer->SetIsActive(settings.IsAppsFlyerEnabled());
    _appMetrica->SetIsActive(settings.IsAppMetricaEnabled());
    _gameAnalytics->SetIsActive(settings.IsGameAnalyticsEnabled());
    _facebook->SetIsActive(settings.IsFacebookEnabled());
}

void NimboAnalyticsSettingsDebugPanel::Describe(Table<NimboAnalyticsSettingsDebugPanel> table) {
    table.Required<&NimboAnalyticsSettingsDebugPanel::_apiKey>("_apiKey");
    table.Required<&NimboAnalyticsSettingsDebugPanel::_serverName>("_serverName");
}

void NimboAnalyticsSettingsDebugPanel::Initialize() {
    // Switches the whole section, title included. The method carries on when the section is
    // hidden, so its labels are filled either way.
    Owner().SetActive(SdkSettings().AnalyticsSettings().IsNimboAnalyticsEnabled());
    // A key of 12 characters appears as eight asterisks and its last four characters.
    _apiKey->SetText(Masked(SdkSettings().NimboAnalyticsSettings().PlatformApiKey()));
    _serverName->SetText(SdkSettings().NimboAnalyticsSettings().PlatformServerName());
}

void FirebaseSettingsDebugPanel::Describe(Table<FirebaseSettingsDebugPanel> table) {
    table.Required<&FirebaseSettingsDebugPanel::_crashlytics>("_crashlytics");
    table.Required<&FirebaseSettingsDebugPanel::_remoteConfig>("_remoteConfig");
}

void FirebaseSettingsDebugPanel::Initialize() {
    // This answer comes from a static query on `FirebaseSettings`, while the Firebase mark in
    // `AnalyticsSettingsDebugPanel` comes from `AnalyticsSettings`. A change to how the provider
    // is switched on has to consider both.
    Owner().SetActive(FirebaseSettings::IsFirebaseEnabled());
    // The module marks don't take the provider's own switch into account here; hiding the section
    // does that.
    _crashlytics->SetIsActive(SdkSettings().FirebaseSettings().IsModuleActive(FirebaseModule::Crashlytics));
    _remoteConfig->SetIsActive(SdkSettings().FirebaseSettings().IsModuleActive(FirebaseModule::RemoteConfig));
}

void GameAnalyticsSettingsDebugPanel::Describe(Table<GameAnalyticsSettingsDebugPanel> table) {
    table.Required<&GameAnalyticsSettingsDebugPanel::_gameKey>("_gameKey");
    table.Required<&GameAnalyticsSettingsDebugPanel::_secretKey>("_secretKey");
}

void GameAnalyticsSettingsDebugPanel::Initialize() {
    _gameKey->SetText(SdkSettings().GameAnalyticsSettings().AndroidGameKey());
    // Masked before it is handed to the label, so the full secret is never part of the interface's
    // text.
    _secretKey->SetText(Masked(SdkSettings().GameAnalyticsSettings().AndroidSecretKey()));
}

void AppsFlyerSettingsDebugPanel::Describe(Table<AppsFlyerSettingsDebugPanel> table) {
    table.Required<&AppsFlyerSettingsDebugPanel::_pluginVersion>("_pluginVersion");
    table.Required<&AppsFlyerSettingsDebugPanel::_connectorVersion>("_connectorVersion");
    table.Required<&AppsFlyerSettingsDebugPanel::_devKey>("_devKey");
}

// Mixes two sources: the versions are reported by the platform's AppsFlyer service, the key comes
// from the SDK's settings.
void AppsFlyerSettingsDebugPanel::Initialize() {
    _pluginVersion->SetText(Platform::Services::AppsFlyer().PluginVersion());
    _connectorVersion->SetText(Platform::Services::AppsFlyer().AdRevenueConnectorVersion());
    _devKey->SetText(Masked(SdkSettings().AppsFlyerSettings().AndroidDevKey()));
}

void FacebookSettingsDebugPanel::Describe(Table<FacebookSettingsDebugPanel> table) {
    table.Required<&FacebookSettingsDebugPanel::_appId>("_appId");
    table.Required<&FacebookSettingsDebugPanel::_clientToken>("_clientToken");
}

void FacebookSettingsDebugPanel::Initialize() {
    _appId->SetText(SdkSettings().FacebookSDKSettings().AppId());
    // The app id above is shown in full, the token only by its ending.
    _clientToken->SetText(Masked(SdkSettings().FacebookSDKSettings().ClientToken()));
}

void AppMetricaSettingsDebugPanel::Describe(Table<AppMetricaSettingsDebugPanel> table) {
    table.Required<&AppMetricaSettingsDebugPanel::_apiKey>("_apiKey");
}

void AppMetricaSettingsDebugPanel::Initialize() {
    _apiKey->SetText(Masked(SdkSettings().AppMetricaSettings().ApiKey()));
}

} // namespace CorvunaSDK
