#pragma once

#include <map>

#include "sdk/ads/ad_action_params.h"
#include "sdk/core/locator/bind_info.h"
#include "sdk/core/startup/services_initializer.h"

namespace CorvunaSDK {

class AdvertisingControllerBase;
class BannerController;
class IAdvertisingService;
class IAnalyticsAdsService;
class InterstitialController;
class RewardedVideoController;

/// Bound when the advertising module starts, which is after the player's consent.
class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;
    virtual bool IsTrackingEnabled() const = 0;
};

/// Starts the mediations, and decides whether a request reaches the controller of its kind. `CorvunaAdvertising`
/// explains the operations.
class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;

    /// The steps of the ads of all three kinds.
    Engine::Event<IAdActionParams&> OnAdRespond, OnAdTryShow, OnAdOpened, OnAdClosed, OnAdClicked, OnAdsFullyWatch;

    virtual void Initialize() = 0;
    /// Every mediation has reported, well or not.
    virtual bool IsInitialized() const = 0;
    virtual Engine::Event<InitializationStatus>& OnInitialized() = 0;

    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) const = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual std::string GetPlacementForAdType(AdType adType) const = 0;
    virtual void TryShowAdByModule(AdType adType, const std::string& placement, AdCallback callback) = 0;
    virtual void TryHideAdByModule(AdType adType, AdCallback callback) = 0;
    virtual void LockAd(AdType adType, std::string_view reason) = 0;
    virtual void UnlockAd(AdType adType, std::string_view reason) = 0;
    virtual void ValidateIntegration() = 0;

    /// The mediation of class `T`; logs an error and gives null unless it has started successfully.
    template <class T>
    std::shared_ptr<T> GetService() const {
        return std::static_pointer_cast<T>(FindMediation(typeid(T)));
    }

protected:
    virtual std::shared_ptr<IInitializable> FindMediation(const std::type_info& type) const = 0;
};

class AdvertisingManager final : public ServicesInitializer, public IAdvertisingManager, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    void Initialize() override;
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    Engine::Event<InitializationStatus>& OnInitialized() override { return ServicesInitializer::OnInitialized; }

    bool IsAdTypeAvailable(AdType adType, const std::string& placement) const override;
    bool IsFullScreenAdShowing() const override;
    std::string GetPlacementForAdType(AdType adType) const override;
    void TryShowAdByModule(AdType adType, const std::string& placement, AdCallback callback) override;
    void TryHideAdByModule(AdType adType, AdCallback callback) override;
    void LockAd(AdType adType, std::string_view reason) override;
    void UnlockAd(AdType adType, std::string_view reason) override;
    void ValidateIntegration() override;

private:
    std::shared_ptr<IInitializable> FindMediation(const std::type_info& type) const override {
        return FindAvailable(type);
    }

    void ListenTo(AdvertisingControllerBase& controller);
    void AnnounceStart(IAdvertisingService& service);
    void OnAdServiceInitialized(IInitializable& service, InitializationStatus status);

    void ShowAdByModule(AdType adType, const std::string& placement, AdCallback callback);
    /// Shows the banner if it is wanted and available, and hides it otherwise.
    void UpdateBannerVisibility(AdCallback callback = {});

    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<BannerController> _bannerController;
    std::shared_ptr<InterstitialController> _interstitialController;
    std::shared_ptr<RewardedVideoController> _rewardedVideoController;
    /// Null without the analytics module.
    std::shared_ptr<IAnalyticsAdsService> _analyticsAdsService;

    /// A banner has been asked for and not hidden since. Full-screen ads and locks leave this as it is.
    bool _isNeedShowBanner = false;
    std::multimap<AdType, std::string> _lockAdReasons;
};

} // namespace CorvunaSDK
