#pragma once

#include <memory>

#include "sdk/ads/applovin/custom_adapters.h"

namespace CorvunaSDK {

class AmazonSettings;

/// Asks Amazon for a bid once for each kind of ad, whatever comes of it, and hands the answer to MAX.
class AmazonAdsAdapter final : public IAppLovinCustomAdapter,
                               public IAppLovinCustomBannerAdapter,
                               public IAppLovinCustomInterAdapter,
                               public IAppLovinCustomRewardedAdapter {
public:
    /// Real seconds for which a load waits for one bid. A later answer still reaches MAX.
    static constexpr float BannerRequestTimeout = 10, InterRequestTimeout = 15, RewardRequestTimeout = 15;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;

    bool IsBannerRequested() const override { return _isBannerRequested; }
    bool IsInterRequested() const override { return _isInterRequested; }
    bool IsRewardedRequested() const override { return _isRewardedRequested; }

    Engine::Routine RequestBannerAd(std::string adUnitId) override;
    /// Asks for a video, and failing that for a still picture.
    Engine::Routine RequestInterAd(std::string adUnitId) override;
    Engine::Routine RequestRewardedAd(std::string adUnitId) override;

private:
    bool _isInitialized = false;
    bool _isBannerRequested = false, _isInterRequested = false, _isRewardedRequested = false;
    std::shared_ptr<AmazonSettings> _amazonSettings;
};

} // namespace CorvunaSDK
