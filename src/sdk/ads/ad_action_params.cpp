/*
 * Sets an ad record's error pair and maps its ad type to a short name.
 */
#include "sdk/ads/ad_action_params.h"

#include "sdk/core/corvuna.h"

namespace CorvunaSDK {

void AbstractAdActionParams::SetError(int code, std::string message) {
    ErrorCode = code;
    ErrorMessage = std::move(message);
}

std::string AbstractAdActionParams::AdTypeName() const {
    switch (AdType) {
        case AdType::RewardedVideo: return std::string(RewardedVideoAdTypeName);
        case AdType::Interstitial: return std::string(InterstitialAdTypeName);
        case AdType::Banner: return std::string(BannerAdTypeName);
        case AdType::None: break;
    }
    // Reached by `None` and by a combination of bits such as 3, which matches no case. The caller
    // still gets a text, the enum's name.
    Corvuna::Logger().LogError("Unsupported AdType: " + Engine::EnumName(AdType));
    return Engine::EnumName(AdType);
}

} // namespace CorvunaSDK
