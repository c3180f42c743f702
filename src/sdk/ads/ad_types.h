#pragma once

#include <functional>

#include "engine/core/enum_names.h"

namespace CorvunaSDK {

/// The kinds of ad. The values are bits, so that settings can hold a set of them.
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

/// How one step of an ad ended.
enum class AdActionResultType {
    Unknown = -1,    ///< the step has no result
    Error = 0,       ///< the ad failed to load or to show
    Success = 1,     ///< a rewarded video was watched to its end; any other ad closed normally
    Skip = 2,        ///< a rewarded video was closed before its end
    NoInternet = 3,  ///< the device had no network when asked
    NotAvailable = 4 ///< none loaded, another one showing, a lock reason, or no mediation ready
};

constexpr std::string_view EnumNames(AdType) {
    return "None RewardedVideo Interstitial Banner=4";
}

constexpr std::string_view EnumNames(AdActionResultType) {
    return "Unknown=-1 Error Success Skip NoInternet NotAvailable";
}

/// Told how a request ended. Wherever one is taken, it may be empty.
using AdCallback = std::function<void(AdActionResultType)>;

inline void Answer(const AdCallback& callback, AdActionResultType result) {
    if (callback) callback(result);
}

} // namespace CorvunaSDK
