#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "platform/services/ad_types.h"

namespace Platform::Services {

struct BidRequest {
    enum class Format { Banner, Video, Interstitial };
    friend constexpr std::string_view EnumNames(Format) { return "Banner Video Interstitial"; }

    Format AdFormat;
    std::string SlotId;
    /// Points; an interstitial has none.
    Engine::Vec2i Size{0};
};

/// Amazon Publisher Services, which bids for an ad slot ahead of the mediation's auction.
class IAmazonAds {
public:
    virtual ~IAmazonAds() = default;

    virtual std::string SdkVersion() const = 0;
    virtual void Initialize(std::string_view appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTestMode() const = 0;
    virtual void EnableLogging(bool isEnabled) = 0;
    virtual void UseGeoLocation(bool isUsed) = 0;
    virtual bool IsLocationEnabled() const = 0;
    virtual void SetMraidPolicy(std::string_view policy) = 0;
    virtual void SetAdNetworkInfo(std::string_view network) = 0;
    virtual void SetMraidSupportedVersions(const std::vector<std::string>& versions) = 0;

    /// At most one of the two is called, on the main thread in a later frame.
    virtual void RequestBid(const BidRequest& request, std::function<void(const AdError&)> failed,
                            std::function<void(const AdBid&)> succeeded) = 0;
};

IAmazonAds& AmazonAds();

} // namespace Platform::Services
