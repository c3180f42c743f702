/*
 * Declares the full-screen modules on MAX: a template with the loading, showing and retry logic,
 * and two final classes that bind it to rewarded videos and interstitials. The derived classes
 * supply the MAX ad object and the bid request, and the template does the rest.
 */
#pragma once

#include "sdk/ads/applovin/applovin_module.h"

namespace CorvunaSDK {

/// Keeps one ad loaded. After a failed load it waits 2, 4, ... 64 seconds of game time before the next.
template <template <class> class TKind>
class AppLovinFullScreenModule : public AppLovinModule<TKind> {
public:
    void Initialize() override;
    void AdNeeded(const std::string& placement) final;

protected:
    // Keeps a reference only, so the MAX object must outlive the module.
    explicit AppLovinFullScreenModule(Platform::Services::IMaxFullScreenAds& maxAds) : _maxAds(maxAds) {}

    // Showing an ad does not clear _isLoaded, so after a showing it is IsReady that says whether
    // another ad is there.
    bool IsAvailable() const { return _isLoaded && _maxAds.IsReady(this->_adUnitId); }
    void Show(const std::string& placement);

    Platform::Services::IMaxFullScreenAds& _maxAds;

private:
    // Needs the ad unit id, so ResolveDependencies must have run before Initialize.
    void LoadFromMax() final { _maxAds.Load(this->_adUnitId); }
    Engine::Routine ReloadAfter(float seconds);

    void OnLoaded(const Platform::Services::MaxAdInfo& ad);
    void OnLoadFailed(const Platform::Services::AdError& error);
    void OnDisplayFailed(const Platform::Services::AdError& error, const Platform::Services::MaxAdInfo& ad);

    bool _isLoaded = false;
    /// The loads that have failed in a row.
    int _retryAttempt = 0;
    // Keeps its value after the wait has ended, so Stop may be given the id of a finished routine.
    Engine::RoutineId _reload = Engine::RoutineId::None;
};

class AppLovinRewardedVideoModuleImplementor final : public AppLovinFullScreenModule<GenericRewardedVideoModule> {
public:
    AppLovinRewardedVideoModuleImplementor();

    void Initialize() override;
    bool IsVideoAvailable() const override { return IsAvailable(); }
    void ShowVideo(const std::string& placement) override { Show(placement); }

private:
    Engine::Routine RequestBids() override;
};

/// Every interstitial that closes counts as fully watched.
class AppLovinInterstitialModuleImplementor final : public AppLovinFullScreenModule<GenericInterstitialModule> {
public:
    AppLovinInterstitialModuleImplementor();

    void Initialize() override;
    bool IsInterstitialAvailable() const override { return IsAvailable(); }
    void ShowInterstitial(const std::string& placement) override { Show(placement); }

private:
    Engine::Routine RequestBids() override;
};

} // namespace CorvunaSDK
