/*
 * Holds the property keys that the counting and mediation adapters put into their events, and the
 * words that name a kind of ad inside event names. A changed string here changes the events of
 * each adapter that uses it.
 */
#pragma once

#include <string_view>

#include "sdk/ads/ad_types.h"

/// The words of ad events.
namespace CorvunaSDK::AdAnalyticsEvents {

namespace Parameters {
inline constexpr const char* Mediation = "med";
inline constexpr const char* Adapter = "adapter";
inline constexpr const char* Time = "time";
inline constexpr const char* Version = "ver";
inline constexpr const char* Number = "num";
inline constexpr const char* Retry = "retry";
inline constexpr const char* ErrorCode = "errcode";
inline constexpr const char* ErrorText = "errtext";
inline constexpr const char* Visibility = "visible";
inline constexpr const char* Cached = "ad_in_cache";
inline constexpr const char* Placement = "placement";
inline constexpr const char* Network = "ad_network";
inline constexpr const char* Creative = "creative_id";
} // namespace Parameters

/// A kind of ad as it appears in event names.
constexpr std::string_view ShortName(AdType type) {
    // There is no default label, so a compiler can warn when AdType gets a new enumerator without
    // a word here.
    switch (type) {
        case AdType::RewardedVideo: return "reward";
        case AdType::Interstitial: return "inter";
        case AdType::Banner: return "banner";
        case AdType::None: break;
    }
    return "unknown";
}

} // namespace CorvunaSDK::AdAnalyticsEvents
