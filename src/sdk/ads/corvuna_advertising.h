#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/ads/ad_types.h"

namespace CorvunaSDK {

class IAdvertisingManager;

/// The game's only way to advertising. A placement is the game's name for the spot at which it asks for an ad.
/// While the advertising module is not installed, requests are logged and dropped, and their callbacks never run.
class CorvunaAdvertising final : public Engine::Object {
public:
    static constexpr std::string_view AdvertisingNotInitialisedMessage = "Advertising not initialised.";

    static inline Engine::Event<AdType> OnAdLoaded, OnAdTryShow, OnAdOpened, OnAdClosed, OnAdClicked, OnAdShowFailed;
    /// Comes before the video's `OnAdClosed`.
    static inline Engine::Event<> OnRewardedVideoAdRewarded;

    /// Null while there is none.
    static std::shared_ptr<IAdvertisingManager> AdvertisingManager();

    /// For the full-screen kinds, asking also tells analytics that an ad is needed.
    static bool IsAdAvailable(AdType adType, const std::string& placement);
    /// A rewarded video or an interstitial.
    static bool IsVideoAdsShowing();

    /// The callback runs when the ad has closed, or at once when none can be shown.
    static void ShowRewardVideo(const std::string& placement, AdCallback callback = {});
    static void ShowInterstitialVideo(const std::string& placement, AdCallback callback = {});
    /// From now until `HideBanner`, the banner shows whenever it can.
    static void DisplayBanner(const std::string& placement, AdCallback callback = {});
    static void HideBanner(AdCallback callback = {});

    /// A kind of ad is held back until each of its locks has been undone.
    static void LockAd(AdType adType, std::string_view reason);
    static void UnlockAd(AdType adType, std::string_view reason);

    /// Opens each mediation's own check of its set-up.
    static void ValidateIntegration();

    /// Of the last request of that kind.
    static std::optional<std::string> RewardPlacement() { return PlacementOf(AdType::RewardedVideo); }
    static std::optional<std::string> InterstitialPlacement() { return PlacementOf(AdType::Interstitial); }
    static std::optional<std::string> BannerPlacement() { return PlacementOf(AdType::Banner); }

    /// The one object, made by the advertising module, raises the events above until `Dispose`.
    CorvunaAdvertising();
    static void Dispose();

private:
    static std::optional<std::string> PlacementOf(AdType adType);

    static inline Engine::Ref<CorvunaAdvertising> _instance;
    static inline std::shared_ptr<IAdvertisingManager> _advertisingManager;
};

} // namespace CorvunaSDK
