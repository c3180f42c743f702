/*
 * Forwards the game's static calls to the advertising manager, and turns the manager's events into
 * simpler ones that carry at most the kind of ad. Each call fetches the manager anew through
 * `AdvertisingManager`, so the game may call before one is registered. Queries then give false or
 * no value, while commands are logged and dropped. The constructor ties the single object to the
 * manager's events, and `Dispose` unties it.
 */
#include "sdk/ads/corvuna_advertising.h"

#include "sdk/ads/advertising_manager.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

/// The manager, or null with a line in the log.
std::shared_ptr<IAdvertisingManager> ManagerOrLog(LogLevel level = LogLevel::Error) {
    auto manager = CorvunaAdvertising::AdvertisingManager();
    if (!manager) Corvuna::Logger().Log(level, CorvunaAdvertising::AdvertisingNotInitialisedMessage);
    return manager;
}

// Without a manager the callback is dropped unanswered, so a caller must not wait on it alone.
void Show(AdType adType, const std::string& placement, AdCallback callback) {
    if (const auto manager = ManagerOrLog()) manager->TryShowAdByModule(adType, placement, std::move(callback));
}

} // namespace

CorvunaAdvertising::CorvunaAdvertising() {
    using enum AdActionResultType;
    // Kept because the static `Dispose` needs the object under which the subscriptions were made.
    _instance = this;
    const auto manager = AdvertisingManager();
    if (!manager) return;

    manager->OnAdRespond.Subscribe(this, [](IAdActionParams& action) {
        // A failed load raises nothing for the game.
        if (action.ActionResultType == Success) OnAdLoaded(action.AdType);
    });
    manager->OnAdTryShow.Subscribe(this, [](IAdActionParams& action) { OnAdTryShow(action.AdType); });
    // Anything but `Success` counts as a failed show, so `NoInternet` and `NotAvailable` arrive as
    // `OnAdShowFailed` just as `Error` does.
    manager->OnAdOpened.Subscribe(this, [](IAdActionParams& action) {
        (action.ActionResultType == Success ? OnAdOpened : OnAdShowFailed)(action.AdType);
    });
    manager->OnAdClosed.Subscribe(this, [](IAdActionParams& action) {
        // A skipped video was on screen and did close, so it counts; a close with any other result
        // is not passed on.
        if (action.ActionResultType == Success || action.ActionResultType == Skip) OnAdClosed(action.AdType);
    });
    manager->OnAdClicked.Subscribe(this, [](IAdActionParams& action) { OnAdClicked(action.AdType); });
    manager->OnAdsFullyWatch.Subscribe(this, [](IAdActionParams& action) {
        // Other kinds may report a full watch too, but only a rewarded video earns the reward
        // event.
        if (action.AdType == AdType::RewardedVideo) OnRewardedVideoAdRewarded();
    });
}

void CorvunaAdvertising::Dispose() {
    const auto manager = AdvertisingManager();
    if (!manager || !_instance) return;
    // Must name the same events as the constructor; one added only there would keep its
    // subscription after `Dispose`.
    for (auto* event : {&manager->OnAdRespond, &manager->OnAdTryShow, &manager->OnAdOpened, &manager->OnAdClosed,
                        &manager->OnAdClicked, &manager->OnAdsFullyWatch}) {
        event->Unsubscribe(_instance.Get());
    }
}

std::shared_ptr<IAdvertisingManager> CorvunaAdvertising::AdvertisingManager() {
    // A null result is not kept, so a lookup made too early is tried again on the next call. Once
    // found, the manager is held for good.
    if (!_advertisingManager) _advertisingManager = Corvuna::ServiceLocator().Resolve<IAdvertisingManager>();
    return _advertisingManager;
}

bool CorvunaAdvertising::IsAdAvailable(AdType adType, const std::string& placement) {
    // A missing manager simply reads as no ad, without a line in the log.
    const auto manager = AdvertisingManager();
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

bool CorvunaAdvertising::IsVideoAdsShowing() {
    const auto manager = AdvertisingManager();
    return manager && manager->IsFullScreenAdShowing();
}

void CorvunaAdvertising::ShowRewardVideo(const std::string& placement, AdCallback callback) {
    Show(AdType::RewardedVideo, placement, std::move(callback));
}

void CorvunaAdvertising::ShowInterstitialVideo(const std::string& placement, AdCallback callback) {
    Show(AdType::Interstitial, placement, std::move(callback));
}

void CorvunaAdvertising::DisplayBanner(const std::string& placement, AdCallback callback) {
    Show(AdType::Banner, placement, std::move(callback));
}

void CorvunaAdvertising::HideBanner(AdCallback callback) {
    if (const auto manager = ManagerOrLog()) manager->TryHideAdByModule(AdType::Banner, std::move(callback));
}

void CorvunaAdvertising::LockAd(AdType adType, std::string_view reason) {
    // Without a manager the lock is not remembered for later; it is only logged, at `Info` instead
    // of `Error`.
    if (const auto manager = ManagerOrLog(LogLevel::Info)) manager->LockAd(adType, reason);
}

void CorvunaAdvertising::UnlockAd(AdType adType, std::string_view reason) {
    if (const auto manager = ManagerOrLog(LogLevel::Info)) manager->UnlockAd(adType, reason);
}

void CorvunaAdvertising::ValidateIntegration() {
    if (const auto manager = ManagerOrLog()) manager->ValidateIntegration();
}

std::optional<std::string> CorvunaAdvertising::PlacementOf(AdType adType) {
    const auto manager = AdvertisingManager();
    // Empty only when there is no manager; otherwise it holds whatever string the manager returns.
    return manager ? std::optional(manager->GetPlacementForAdType(adType)) : std::nullopt;
}

} // namespace CorvunaSDK
