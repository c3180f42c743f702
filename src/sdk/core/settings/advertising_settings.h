/*
 * Holds the settings that decide which mediation serves ads, which kinds of ad are supported, and
 * the keys and ids each network needs. `AdvertisingSettings` carries the switches, and its switch
 * setters pass the field together with a static event to `SetAndAnnounce`, through which other
 * code can follow a change. The blocks for the networks hold their data privately and list it in
 * `Describe`, and the AppLovin block keeps one `AdModuleSettings` for each kind of ad.
 */
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "platform/services/ad_types.h"
#include "sdk/ads/ad_types.h"
#include "sdk/core/settings/settings_block.h"

namespace CorvunaSDK {

// A declaration is enough here, since this header only names a reference to the class. Code that
// uses the block needs its full definition.
class AdMobSettings;

/// Which mediation serves ads, and which kinds of ad.
class AdvertisingSettings {
public:
    static void Describe(Engine::Table<AdvertisingSettings> table);

    /// A set of `AdType` bits.
    AdType SupportedAdModules() const { return _supportedAdModules; }
    // Replaces the whole set and raises no event, unlike the switches below.
    void SetSupportedAdModules(AdType bits) { _supportedAdModules = bits; }
    // With several bits in `type`, all of them must be supported for the answer to be true.
    bool IsAdTypeEnabled(AdType type) const { return HasAllBits(_supportedAdModules, type); }

    // Looks at the mediation switches only. It can be true while the set of supported kinds is
    // empty, so ask `IsAdTypeEnabled` as well.
    bool IsAnyAdsEnabled() const { return _isAppLovinEnabled || _isIronSourceEnabled || _isEditorAdsEnabled; }
    bool IsEditorAdsEnabled() const { return _isEditorAdsEnabled; }
    bool IsIronSourceEnabled() const { return _isIronSourceEnabled; }
    bool IsAppLovinEnabled() const { return _isAppLovinEnabled; }

    void SetEditorAdsEnabled(bool value) {
        SetAndAnnounce(_isEditorAdsEnabled, value, OnEditorAdsAvailabilityStatusChanged);
    }
    void SetIronSourceEnabled(bool value) {
        SetAndAnnounce(_isIronSourceEnabled, value, OnIronSourceAdsAvailabilityStatusChanged);
    }
    void SetAppLovinEnabled(bool value) {
        SetAndAnnounce(_isAppLovinEnabled, value, OnAppLovinAdsAvailabilityStatusChanged);
    }

    // The events are static: a listener needs no settings object, and it hears changes made
    // through any instance of the block.
    static inline Engine::Event<bool> OnEditorAdsAvailabilityStatusChanged;
    static inline Engine::Event<bool> OnIronSourceAdsAvailabilityStatusChanged;
    static inline Engine::Event<bool> OnAppLovinAdsAvailabilityStatusChanged;

private:
    bool _isEditorAdsEnabled = false;
    bool _isIronSourceEnabled = false;
    bool _isAppLovinEnabled = false;
    // The three lowest bits are set, the value 7.
    AdType _supportedAdModules{0b111};
};

using Platform::Services::BannerPosition;

/// The ad unit of one kind of ad.
class AdModuleSettings {
public:
    static void Describe(Engine::Table<AdModuleSettings> table);
    // Explicit, so an `AdType` does not turn into settings unnoticed. Both ids start empty.
    explicit AdModuleSettings(AdType type = AdType::None) : _adType(type) {}

    AdType Type() const { return _adType; }
    const std::string& AndroidModuleId() const { return _androidModuleId; }

private:
    AdType _adType;
    std::string _iosModuleID, _androidModuleId;
};

class AppLovinSdkSettings {
public:
    static void Describe(Engine::Table<AppLovinSdkSettings> table);

    const std::string& SdkKey() const { return _sdkKey; }
    /// An entry without ids when the asset has none for `type`.
    AdModuleSettings GetAdModuleSettingsForAdType(AdType type) const;
    /// The block of the settings asset, which must exist.
    static AdMobSettings& AdMobAppLovinSettings();
    BannerPosition AppLovinBannerPosition() const { return _appLovinBannerPosition; }
    Engine::Color BannerBackgroundColor() const { return _bannerBackgroundColor; }

private:
    std::string _sdkKey;
    // One entry without ids for each kind, so a lookup by kind finds an entry even before ids are
    // filled in.
    std::vector<AdModuleSettings> _adModulesSettings{AdModuleSettings(AdType::Banner),
                                                     AdModuleSettings(AdType::Interstitial),
                                                     AdModuleSettings(AdType::RewardedVideo)};
    BannerPosition _appLovinBannerPosition = BannerPosition::BottomCenter;
    Engine::Color _bannerBackgroundColor{0, 0, 0, 0};
};

// Keeps a value per platform for the app and each slot. The getters ask for the current platform's
// value on each call, so callers do not choose between platforms themselves.
class AmazonSettings {
public:
    static void Describe(Engine::Table<AmazonSettings> table);

    const std::string& AppId() const { return _appId.CurrentPlatformValue(); }
    const std::string& BannerSlotId() const { return _bannerSlotId.CurrentPlatformValue(); }
    const std::string& RewardSlotId() const { return _rewardSlotId.CurrentPlatformValue(); }
    const std::string& InterVideoSlotId() const { return _interVideoSlotId.CurrentPlatformValue(); }
    const std::string& InterStaticSlotId() const { return _interStaticSlotId.CurrentPlatformValue(); }

private:
    PlatformSpecificStringSetting _appId, _bannerSlotId, _rewardSlotId, _interVideoSlotId, _interStaticSlotId;
};

/// The block of a mediation that this build does not carry; it is bound, and nothing reads it.
class IronSourceSettings {
public:
    // Lists the private fields for the table, although the class offers no getters for them.
    static void Describe(Engine::Table<IronSourceSettings> table);

private:
    PlatformSpecificStringSetting _appKey;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    std::string _bannerSize;
};

} // namespace CorvunaSDK
