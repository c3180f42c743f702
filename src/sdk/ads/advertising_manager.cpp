/*
 * Routes show and hide requests to three controllers, one per kind of ad, and passes their events
 * on to outside listeners. `ResolveDependencies` must run before `Initialize`, which hands the
 * supported mediations to the controllers and then starts them. The wish for a banner is kept
 * apart from its visibility: `UpdateBannerVisibility` weighs the wish against locks, full-screen
 * ads and availability. It runs again when a banner loads, a full-screen ad closes, an ad fails to
 * open or a banner lock changes.
 */
#include "sdk/ads/advertising_manager.h"

#include "platform/device.h"
#include "sdk/ads/controllers/banner_controller.h"
#include "sdk/ads/controllers/full_screen_controllers.h"
#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/startup/init_observer.h"

namespace CorvunaSDK {
namespace {

void LogNotImplemented(AdType adType) {
    Corvuna::Logger().LogError(Engine::EnumName(adType) + " is not implemented!");
}

} // namespace

void AdvertisingManager::ResolveDependencies(IServiceLocator& locator) {
    _serviceLocator = &locator;
    _interstitialController = locator.Resolve<InterstitialController>();
    _rewardedVideoController = locator.Resolve<RewardedVideoController>();
    _bannerController = locator.Resolve<BannerController>();
}

// `IAdvertisingManagerSettings` must be bound by now, since it is used below without a null check.
void AdvertisingManager::Initialize() {
    AdvertisingServices services = _serviceLocator->ResolveMany<IAdvertisingService>();
    // Dropped before anything else sees the list, so unsupported mediations are neither given to
    // the controllers nor started.
    std::erase_if(services, [](const auto& service) { return !service->IsSupportedByCurrentPlatform(); });
    _analyticsAdsService = _serviceLocator->Resolve<IAnalyticsAdsService>();

    // Listening comes first, so that an event raised while a controller initializes is not lost.
    const auto connect = [&](auto& controller) {
        ListenTo(controller);
        controller.Initialize(services);
    };
    connect(*_interstitialController);
    connect(*_rewardedVideoController);
    connect(*_bannerController);

    // All are subscribed to before any is started, so a mediation that reports its result at once
    // is still heard.
    for (const auto& service : services) AnnounceStart(*service);
    ServicesInitializer::Initialize({services.begin(), services.end()},
                                    _serviceLocator->Resolve<IAdvertisingManagerSettings>()->IsTrackingEnabled());
}

void AdvertisingManager::ListenTo(AdvertisingControllerBase& controller) {
    controller.OnAdRespond.Subscribe(this, [this](IAdActionParams& action) {
        const bool isLoaded = action.ActionResultType == AdActionResultType::Success;
        // A banner may have been asked for before it was loaded; this is where it gets its chance
        // to appear.
        if (isLoaded && action.AdType == AdType::Banner) UpdateBannerVisibility();
        OnAdRespond(action);
    });
    controller.OnAdTryShow.Subscribe(this, [this](IAdActionParams& action) { OnAdTryShow(action); });
    controller.OnAdOpened.Subscribe(this, [this](IAdActionParams& action) {
        // An ad that fails to open never closes, so the banner that made way for it comes back here.
        if (action.ActionResultType == AdActionResultType::Error) UpdateBannerVisibility();
        OnAdOpened(action);
    });
    controller.OnAdClosed.Subscribe(this, [this](IAdActionParams& action) {
        // A full-screen ad has made way for the banner again. The controller must have stopped
        // reporting `IsShowing` by now, or the update would find the screen taken and hide the
        // banner. A banner's own closing is just passed on.
        if (action.AdType != AdType::Banner) UpdateBannerVisibility();
        OnAdClosed(action);
    });
    controller.OnAdClick.Subscribe(this, [this](IAdActionParams& action) { OnAdClicked(action); });
    controller.OnAdsFullyWatch.Subscribe(this, [this](IAdActionParams& action) { OnAdsFullyWatch(action); });
}

void AdvertisingManager::AnnounceStart(IAdvertisingService& service) {
    const std::string name = service.ServiceName();
    Corvuna::Logger().LogInfo("AdvertisingManager: " + name + " Initialization");
    if (_analyticsAdsService) _analyticsAdsService->SendMediationInit(name, service.ServiceVersion());
    service.OnServiceInitialized.Subscribe(this, &AdvertisingManager::OnAdServiceInitialized);
    if (const auto observer = _serviceLocator->Resolve<IInitObserver>()) {
        observer->SubscribeToInitializer(service, ModuleType::Advertising, name);
    }
}

void AdvertisingManager::OnAdServiceInitialized(IInitializable& service, InitializationStatus status) {
    // The first report is the one that counts, so analytics gets at most one result per start.
    service.OnServiceInitialized.Unsubscribe(this, &AdvertisingManager::OnAdServiceInitialized);
    if (!_analyticsAdsService) return;
    // The cast holds because `AnnounceStart`, the one place that subscribes this handler, takes an
    // `IAdvertisingService`.
    const std::string name = static_cast<IAdvertisingService&>(service).ServiceName();
    if (status == InitializationStatus::Success) _analyticsAdsService->SendMediationInitSuccess(name);
    if (status == InitializationStatus::Failed) _analyticsAdsService->SendMediationInitFail(name);
}

bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) const {
    // A full-screen ad blocks all three kinds, while a lock blocks just its own: locking
    // `Interstitial` leaves `RewardedVideo` free. The network state matters to the two full-screen
    // kinds but not to the banner.
    const bool isFree = !IsFullScreenAdShowing() && !_lockAdReasons.contains(adType);
    const bool isOnline = Platform::Device::IsOnline();
    switch (adType) {
        case AdType::RewardedVideo:
            return isOnline && isFree && _rewardedVideoController->IsRewardedVideoAvailable(placement);
        case AdType::Interstitial:
            return isOnline && isFree && _interstitialController->IsInterstitialAvailable(placement);
        case AdType::Banner: return isFree && _bannerController->IsBannerAvailable();
        default: LogNotImplemented(adType); return false;
    }
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _interstitialController->IsShowing() || _rewardedVideoController->IsShowing();
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) const {
    switch (adType) {
        case AdType::RewardedVideo: return _rewardedVideoController->AdvertisingPlacement();
        case AdType::Interstitial: return _interstitialController->AdvertisingPlacement();
        case AdType::Banner: return _bannerController->AdvertisingPlacement();
        default: LogNotImplemented(adType); return {};
    }
}

void AdvertisingManager::TryShowAdByModule(AdType adType, const std::string& placement, AdCallback callback) {
    // A banner skips these checks because its request is remembered and can be met later. For the
    // others the network is tested first: `IsAdTypeAvailable` is also false when offline, so the
    // other order would answer `NotAvailable` where `NoInternet` is meant.
    if (adType != AdType::Banner) {
        if (!Platform::Device::IsOnline()) return Answer(callback, AdActionResultType::NoInternet);
        if (!IsAdTypeAvailable(adType, placement)) return Answer(callback, AdActionResultType::NotAvailable);
    }
    ShowAdByModule(adType, placement, std::move(callback));
}

void AdvertisingManager::ShowAdByModule(AdType adType, const std::string& placement, AdCallback callback) {
    switch (adType) {
        case AdType::RewardedVideo:
            // Hides the banner without touching `_isNeedShowBanner`, so it can return once the
            // video has closed or failed to open.
            _bannerController->HideBanner();
            return _rewardedVideoController->ShowVideo(placement, std::move(callback));
        case AdType::Interstitial:
            _bannerController->HideBanner();
            return _interstitialController->ShowInterstitial(placement, std::move(callback));
        case AdType::Banner:
            // The wish and the placement must both be set before the update, which reads them. If
            // the banner can't appear now, they stay for the next update.
            _isNeedShowBanner = true;
            _bannerController->SetAdvertisingPlacement(placement);
            return UpdateBannerVisibility(std::move(callback));
        default: return LogNotImplemented(adType);
    }
}

void AdvertisingManager::TryHideAdByModule(AdType adType, AdCallback callback) {
    switch (adType) {
        case AdType::RewardedVideo: return _rewardedVideoController->HideRewardedVideo(callback);
        case AdType::Interstitial: return _interstitialController->HideInterstitial(callback);
        // Clearing the wish first keeps later updates, such as the one after a full-screen ad,
        // from bringing the banner back.
        case AdType::Banner: _isNeedShowBanner = false; return _bannerController->HideBanner(callback);
        default: return LogNotImplemented(adType);
    }
}

void AdvertisingManager::UpdateBannerVisibility(AdCallback callback) {
    const std::string placement = _bannerController->AdvertisingPlacement();
    if (!_isNeedShowBanner || !IsAdTypeAvailable(AdType::Banner, placement)) return _bannerController->HideBanner();
    _bannerController->ShowBanner(placement, std::move(callback));
}

void AdvertisingManager::LockAd(AdType adType, std::string_view reason) {
    // Reasons are not merged: locking twice with the same reason adds two entries, and it takes
    // two unlocks to free the ad.
    _lockAdReasons.emplace(adType, reason);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType adType, std::string_view reason) {
    const auto [first, last] = _lockAdReasons.equal_range(adType);
    // Removes a single entry. With "DisplayWebView" and "DisplayCMP" both held, unlocking the
    // first leaves the ad locked by the second.
    const auto lock = std::find_if(first, last, [reason](const auto& entry) { return entry.second == reason; });
    // `last` ends this kind's range and may be another kind's entry, so it is what marks a failed
    // search. An unknown reason removes nothing.
    if (lock != last) _lockAdReasons.erase(lock);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::ValidateIntegration() {
    const AdvertisingServices services = OfType<IAdvertisingService>(AvailableServices());
    if (services.empty()) Corvuna::Logger().LogError("Empty list of available advertising services!");
    for (const auto& service : services) {
        Corvuna::Logger().LogInfo("Start validating integration for " + service->ServiceName());
        service->ValidateIntegration();
    }
}

} // namespace CorvunaSDK
