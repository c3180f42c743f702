#pragma once

#include "sdk/debug/settings/settings_debug_info.h"

namespace CorvunaSDK {

class AdModuleSettings;

/// The mediations' switches and, when any is on, those of the kinds of ad.
class AdvertisingSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AdvertisingSettingsDebugPanel> table);
    void Initialize() override;

private:
    Engine::Ref<BoolData> _editorAds, _ironSource, _appLovin, _banner, _interstitial, _rewardedVideo;
    Engine::Ref<Engine::SceneObject> _modulesHeader;
};

/// The row of one ad unit. The label on its own object is the title.
class AppLovinModuleSettingsDebug final : public Engine::Component {
public:
    static void Describe(Engine::Table<AppLovinModuleSettingsDebug> table);
    void Init(const AdModuleSettings& settings) const;

private:
    Engine::Ref<Engine::Label> _androidId;
};

/// The row of one ad network. The label on its own object is the name.
class AppLovinAdapterDataPanel final : public Engine::Component {
public:
    static void Describe(Engine::Table<AppLovinAdapterDataPanel> table);
    void Init(const std::string& name, const std::string& version) const;

private:
    Engine::Ref<Engine::Label> _version;
};

/// Shows the AdMob app id, and adds a row for each ad unit and for each entry of `AdaptersData`.
class AppLovinSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AppLovinSettingsDebugPanel> table);
    void Initialize() override;

private:
    Engine::Ref<Engine::Label> _adMobAppId;
    Engine::Ref<AppLovinModuleSettingsDebug> _moduleRow; ///< A template.
    Engine::Ref<AppLovinAdapterDataPanel> _adapterRow;   ///< A template.
};

class AmazonSettingsPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AmazonSettingsPanel> table);
    void Initialize() override;

private:
    Engine::Ref<Engine::Label> _pluginVersion, _sdkVersion, _appId, _bannerSlot, _rewardSlot, _interVideoSlot,
        _interStaticSlot;
};

} // namespace CorvunaSDK
