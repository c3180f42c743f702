#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "sdk/ads/ad_types.h"
#include "sdk/core/values/value.h"

namespace CorvunaSDK {

/// The record of one step of one ad. It is plain data: a mediation derives from it to fill it from its own ad
/// information, ad modules complete it, and everyone else reads it through a const reference.
class AbstractAdActionParams {
public:
    static constexpr std::string_view RewardedVideoAdTypeName = "video";
    static constexpr std::string_view InterstitialAdTypeName = "interstitial";
    static constexpr std::string_view BannerAdTypeName = "banner";

    /// What a revenue report says about its impression.
    Properties ImpressionParameters;
    std::string MediationName;
    CorvunaSDK::AdType AdType = AdType::None;
    AdActionResultType ActionResultType = AdActionResultType::Unknown;
    int ErrorCode = 0;
    std::string ErrorMessage;
    /// The network that served the ad.
    std::string AdNetworkName;
    std::string AdFormatName;
    std::string CountryCode;
    std::string Placement;
    std::string CreativeId;

    /// US dollars, never negative.
    double Revenue() const { return _revenue; }
    void SetRevenue(double revenue) { _revenue = std::max(revenue, 0.0); }
    void SetError(int code, std::string message);

    /// One of the three names above. Logs an error for any other type.
    std::string AdTypeName() const;

private:
    double _revenue = 0;
};

/// The two sides of the record: `IAdActionParams&` reads it and `IAdActionParamsWriter&` fills it in.
using IAdActionParams = const AbstractAdActionParams;
using IAdActionParamsWriter = AbstractAdActionParams;

} // namespace CorvunaSDK
