/*
 * Gives each analytics provider a section on the debug settings page, plus one section that sums
 * up which of them are on. Each class holds references to the labels or marks it fills; `Describe`
 * binds them, and `Initialize` must come after that.
 */
#pragma once

#include "sdk/debug/settings/settings_debug_info.h"

namespace CorvunaSDK {

class AnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AnalyticsSettingsDebugPanel> table);
    void Initialize() override;

private:
    // `_legacyEvents` marks the event system in use; the others mark one provider each.
    Engine::Ref<BoolData> _legacyEvents, _nimbo, _firebase, _appsFlyer, _appMetrica, _gameAnalytics, _facebook;
};

/// Hidden while the provider is switched off.
class NimboAnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<NimboAnalyticsSettingsDebugPanel> table);
    void Initialize() override;

private:
    // `_apiKey` is shown masked, `_serverName` in full.
    Engine::Ref<Engine::Label> _apiKey, _serverName;
};

/// Hidden while the provider is switched off.
class FirebaseSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<FirebaseSettingsDebugPanel> table);
    void Initialize() override;

private:
    // One mark for each Firebase module shown, not for the provider itself.
    Engine::Ref<BoolData> _crashlytics, _remoteConfig;
};

class GameAnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<GameAnalyticsSettingsDebugPanel> table);
    void Initialize() override;

private:
    Engine::Ref<Engine::Label> _gameKey, _secretKey;
};

// Doesn't hide itself when the provider is off.
class AppsFlyerSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AppsFlyerSettingsDebugPanel> table);
    void Initialize() override;

private:
    // Only `_devKey` is masked.
    Engine::Ref<Engine::Label> _pluginVersion, _connectorVersion, _devKey;
};

class FacebookSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<FacebookSettingsDebugPanel> table);
    void Initialize() override;

private:
    Engine::Ref<Engine::Label> _appId, _clientToken;
};

// Its single label shows the masked key.
class AppMetricaSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AppMetricaSettingsDebugPanel> table);
    void Initialize() override;

private:
    Engine::Ref<Engine::Label> _apiKey;
};

} // namespace CorvunaSDK
