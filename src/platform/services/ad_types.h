#pragma once

#include <string>
#include <string_view>

namespace Platform::Services {

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

constexpr std::string_view EnumNames(BannerPosition) {
    return "TopLeft TopCenter TopRight Centered CenterLeft CenterRight BottomLeft BottomCenter BottomRight";
}

/// Why an ad or a bid did not come. The codes are each service's own.
struct AdError {
    int Code = 0;
    std::string Message;
};

/// A bid for an ad slot, which only the mediation can read.
struct AdBid {
    std::string SlotId;
};

} // namespace Platform::Services
