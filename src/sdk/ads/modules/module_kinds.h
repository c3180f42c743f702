#pragma once

#include <limits>

#include "sdk/ads/modules/event_ads.h"

namespace CorvunaSDK {

class InterstitialModuleImplementor : public EventAdsImplementor {
public:
    static constexpr CorvunaSDK::AdType AdModuleType = AdType::Interstitial;

    CorvunaSDK::AdType AdType() const final { return AdModuleType; }
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

/// Some networks send the reward after the close, so a close without one waits a moment before it counts as a skip.
class RewardedVideoModuleImplementor : public EventAdsImplementor {
public:
    static constexpr CorvunaSDK::AdType AdModuleType = AdType::RewardedVideo;
    /// Real seconds.
    static constexpr float FullyWatchEventDelay = 0.5f;

    CorvunaSDK::AdType AdType() const final { return AdModuleType; }
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placement) = 0;

protected:
    void Invoke_OnAdFullyWatch(IAdActionParams& action) final;
    void Invoke_OnAdHide(IAdActionParamsWriter action) final;

private:
    Engine::Routine HideAfterWait(IAdActionParamsWriter action);

    std::shared_ptr<RoutineUtility::Waiter> _fullyWatchEventWaiter;
};

/// A banner opens once for each showing, and not before it has loaded.
class BannerModuleImplementor : public EventAdsImplementor {
public:
    static constexpr CorvunaSDK::AdType AdModuleType = AdType::Banner;
    /// Real seconds for which a revenue report waits for the load response that it belongs to.
    static constexpr float ImpressionMaxWaitingThreshold = 0.5f;

    CorvunaSDK::AdType AdType() const final { return AdModuleType; }
    void AdNeeded(const std::string& /*placement*/) final {}

    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placement);
    virtual void HideBanner() { _isBannerShowInvoked = false; }

protected:
    void Invoke_OnAdRespond(IAdActionParamsWriter action) final;
    void Invoke_OnAdShow(IAdActionParamsWriter action) final;
    void Invoke_OnAdHide(IAdActionParamsWriter action) final;
    /// Any thread may call this.
    void Invoke_OnImpressionDataReceive(IAdActionParamsWriter action) final;

    bool isBannerReadyToShow = false;

private:
    Engine::Routine ReportImpression(IAdActionParamsWriter action);

    double _lastSuccessfulResponseTime = std::numeric_limits<double>::lowest();
    bool _isBannerShown = false;
    bool _isBannerShowInvoked = false;
    std::shared_ptr<RoutineUtility::Waiter> _impressionEventWaiter;
};

template <class TService>
using GenericBannerModule = GenericAdModule<BannerModuleImplementor, TService>;
template <class TService>
using GenericInterstitialModule = GenericAdModule<InterstitialModuleImplementor, TService>;
template <class TService>
using GenericRewardedVideoModule = GenericAdModule<RewardedVideoModuleImplementor, TService>;

} // namespace CorvunaSDK
