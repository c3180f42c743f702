#pragma once

#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/services/ad_types.h"

namespace Platform::Services {

struct MaxConfiguration {
    bool IsSuccessfullyInitialized = false;
    std::string CountryCode;
};

struct MaxAdInfo {
    std::string AdUnitId;
    std::string AdFormat;
    std::string NetworkName;
    /// The network's own name for the ad unit.
    std::string NetworkPlacement;
    /// The game's; empty until the ad is shown.
    std::string Placement;
    std::string CreativeId;
    /// US dollars; negative when unknown.
    double Revenue = 0;
};

/// The calls and callbacks of one format of ad. Callbacks come on the main thread, in a later frame than their cause.
class IMaxAds {
public:
    using LocalExtra = std::variant<std::monostate, AdBid, AdError>;

    virtual ~IMaxAds() = default;

    Engine::Event<const MaxAdInfo&> Loaded, Clicked, RevenuePaid;
    Engine::Event<const AdError&> LoadFailed;

    /// Hands a value to a network for the next loads of the ad unit.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, std::string_view key, const LocalExtra& value) = 0;
};

/// Rewarded videos or interstitials. A loaded ad can be shown once.
class IMaxFullScreenAds : public IMaxAds {
public:
    Engine::Event<const MaxAdInfo&> Displayed, Hidden;
    Engine::Event<const AdError&, const MaxAdInfo&> DisplayFailed;
    /// Of rewarded videos only. Some networks send it after `Hidden`.
    Engine::Event<const MaxAdInfo&> RewardReceived;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;
};

class IMaxBanners : public IMaxAds {
public:
    /// Starts loading. The banner is on screen while it is loaded and was last told to `Show`.
    virtual void Create(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;
    virtual void SetPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBackgroundColor(const std::string& adUnitId, Engine::Color color) = 0;
};

/// The AppLovin MAX ad mediation.
class IAppLovinMax {
public:
    virtual ~IAppLovinMax() = default;

    /// Does not come while the device is offline.
    Engine::Event<const MaxConfiguration&> SdkInitialized;

    virtual std::string Version() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void SetCreativeDebuggerEnabled(bool isEnabled) = 0;
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual const MaxConfiguration& Configuration() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual IMaxFullScreenAds& Rewarded() = 0;
    virtual IMaxFullScreenAds& Interstitials() = 0;
    virtual IMaxBanners& Banners() = 0;
};

IAppLovinMax& AppLovinMax();

} // namespace Platform::Services
