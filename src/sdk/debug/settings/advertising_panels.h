#pragma once

#include "sdk/debug/settings/settings_debug_info.h"

namespace CorvunaSDK {

/// The mediations' switches and, when any is on, those of the kinds of ad.
class AdvertisingSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AdvertisingSettingsDebugPanel> table);
    void Initialize() override;

private:
    Engine::Ref<BoolData> _editorAds, _ironSource, _appLovin, _banner, _interstitial, _rewardedVideo;
    Engine::Ref<Engine::SceneObject> _modulesHeader;
};

/// Adds a row for each ad unit, one for the AdMob app id and one for each of `AdaptersData`.
class AppLovinSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static void Describe(Engine::Table<AppLovinSettingsDebugPanel> table);
    void Initialize() override;

private:
    void AddRow(std::string title, std::string value);

    /// A template: a label for the title, with another below it in the tree for the value.
    Engine::Ref<Engine::SceneObject> _row;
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
