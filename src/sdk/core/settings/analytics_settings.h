/*
 * Holds the settings of analytics: which providers are on, how often heartbeats are sent, and the
 * keys each provider needs. `AnalyticsSettings` owns the switches and passes each change, with a
 * static event of the provider, to `SetAndAnnounce`. The providers' own blocks hold credentials,
 * and `FirebaseSettings` adds a set of modules that counts only while the Firebase switch in the
 * analytics block is on.
 */
#pragma once

#include "sdk/core/settings/settings_block.h"

namespace CorvunaSDK {

/// Which analytics providers are installed, and how they report.
class AnalyticsSettings {
public:
    static void Describe(Engine::Table<AnalyticsSettings> table);

    /// In legacy mode a level milestone is reported every time it is won.
    bool UseLegacyEventSystem() const { return _useLegacyEventSystem; }
    // A plain assignment: no event tells listeners about this change or about a new heartbeat
    // interval.
    void SetUseLegacyEventSystem(bool value) { _useLegacyEventSystem = value; }
    /// Seconds of play between two heartbeats, 0 to 2^31.
    float HeartbeatsInterval() const { return _heartbeatsInterval; }
    // Clamps to the range given above instead of rejecting a value outside it.
    void SetHeartbeatsInterval(float seconds);

    bool IsAnyAnalyticsEnabled() const;
    bool IsFacebookEnabled() const { return _isFacebookEnabled; }
    bool IsGameAnalyticsEnabled() const { return _isGameAnalyticsEnabled; }
    bool IsAppMetricaEnabled() const { return _isAppMetricaEnabled; }
    bool IsAppsFlyerEnabled() const { return _isAppsFlyerEnabled; }
    bool IsFirebaseEnabled() const { return _isFirebaseEnabled; }
    bool IsNimboAnalyticsEnabled() const { return _isNimboAnalyticsEnabled; }

    // Each provider's setter must name its own field and its own event. All the events share one
    // type, so a mixed-up pair would still compile.
    void SetFacebookEnabled(bool value) {
        SetAndAnnounce(_isFacebookEnabled, value, OnFacebookAnalyticsAvailabilityValueChange);
    }
    void SetGameAnalyticsEnabled(bool value) {
        SetAndAnnounce(_isGameAnalyticsEnabled, value, OnGameAnalyticsAvailabilityValueChange);
    }
    void SetAppMetricaEnabled(bool value) {
        SetAndAnnounce(_isAppMetricaEnabled, value, OnAppMetricaAvailabilityValueChange);
    }
    void SetAppsFlyerEnabled(bool value) {
        SetAndAnnounce(_isAppsFlyerEnabled, value, OnAppsFlyerAvailabilityValueChange);
    }
    void SetFirebaseEnabled(bool value) {
        SetAndAnnounce(_isFirebaseEnabled, value, OnFirebaseAvailabilityValueChange);
    }
    void SetNimboAnalyticsEnabled(bool value) {
        SetAndAnnounce(_isNimboAnalyticsEnabled, value, OnNimboAnalyticsAvailabilityValueChange);
    }

    // One event for each provider, shared by all instances of the block, so listeners can
    // subscribe without holding the settings.
    static inline Engine::Event<bool> OnFacebookAnalyticsAvailabilityValueChange;
    static inline Engine::Event<bool> OnGameAnalyticsAvailabilityValueChange;
    static inline Engine::Event<bool> OnAppMetricaAvailabilityValueChange;
    static inline Engine::Event<bool> OnAppsFlyerAvailabilityValueChange;
    static inline Engine::Event<bool> OnFirebaseAvailabilityValueChange;
    static inline Engine::Event<bool> OnNimboAnalyticsAvailabilityValueChange;

private:
    // Every provider starts switched off, so a block with no other values enables no analytics.
    bool _useLegacyEventSystem = false;
    bool _isFacebookEnabled = false;
    bool _isGameAnalyticsEnabled = false;
    bool _isAppMetricaEnabled = false;
    bool _isAppsFlyerEnabled = false;
    bool _isFirebaseEnabled = false;
    bool _isNimboAnalyticsEnabled = false;
    // Seconds, within the range that the setter keeps.
    float _heartbeatsInterval = 30;
};

class NimboAnalyticsSettings {
public:
    // Both server names below start with this value, so a provider block with no other value still
    // names a server.
    static constexpr std::string_view DefaultServerName = "EU1";
    static void Describe(Engine::Table<NimboAnalyticsSettings> table);

    // This getter and the next return the Android fields.
    const std::string& PlatformApiKey() const { return _androidApiKey; }
    const std::string& PlatformServerName() const { return _adnroidServerName; }

private:
    std::string _iosApiKey, _androidApiKey;
    std::string _iosServerName{DefaultServerName}, _adnroidServerName{DefaultServerName};
};

// The game key and the secret key form a pair for each platform, and the getters return the
// Android pair.
class GameAnalyticsSettings {
public:
    static void Describe(Engine::Table<GameAnalyticsSettings> table);

    const std::string& AndroidGameKey() const { return _androidGameAnalyticsGameKey; }
    const std::string& AndroidSecretKey() const { return _androidGameAnalyticsSecretKey; }

private:
    std::string _iosGameAnalyticsGameKey, _iosGameAnalyticsSecretKey;
    std::string _androidGameAnalyticsGameKey, _androidGameAnalyticsSecretKey;
};

// The developer key for Android has a field of its own, apart from `_appsFlyerDevKey`.
class AppsFlyerSettings {
public:
    static void Describe(Engine::Table<AppsFlyerSettings> table);

    const std::string& AndroidDevKey() const { return _appsFlyerAndroidDevKey; }
    const std::string& IosAppId() const { return _iosAppId; }

private:
    std::string _appsFlyerDevKey, _appsFlyerAndroidDevKey, _iosAppId;
};

// One set of values serves every platform here, unlike the blocks that keep iOS and Android fields
// apart.
class FacebookSDKSettings {
public:
    static void Describe(Engine::Table<FacebookSDKSettings> table);

    const std::string& AppName() const { return _appName; }
    const std::string& AppId() const { return _appId; }
    const std::string& ClientToken() const { return _clientToken; }

private:
    std::string _appName, _appId, _clientToken;
};

class AppMetricaSettings {
public:
    static void Describe(Engine::Table<AppMetricaSettings> table);

    const std::string& ApiKey() const { return _appMetricaApiKey; }

private:
    std::string _appMetricaApiKey;
};

/// Bits.
enum class FirebaseModule { None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4 };

// Names count up from 0 unless a number is given. `RemoteConfig` would come out as 3 without its
// "=4", so a new bit needs its number too.
constexpr std::string_view EnumNames(FirebaseModule) {
    return "None Analytics Crashlytics RemoteConfig=4";
}

// Combines a stored set of modules with a switch kept elsewhere, so the set can stay filled while
// the provider is off.
class FirebaseSettings {
public:
    static void Describe(Engine::Table<FirebaseSettings> table);

    /// The provider's switch in the analytics block.
    static bool IsFirebaseEnabled();
    // All the requested bits must be active. With Analytics and RemoteConfig active the set is 5:
    // asking for 4 gives true, while 2 or 6 gives false. With the provider off, the answer is
    // false for any request.
    bool IsModuleActive(FirebaseModule bits) const { return IsFirebaseEnabled() && HasAllBits(_activeModules, bits); }
    // Replaces the whole set, so include the modules that should stay active.
    void SetActiveModules(FirebaseModule bits) { SetAndAnnounce(_activeModules, bits, ActiveModulesUpdated); }

    static inline Engine::Event<FirebaseModule> ActiveModulesUpdated;

private:
    FirebaseModule _activeModules = FirebaseModule::None;
};

} // namespace CorvunaSDK
