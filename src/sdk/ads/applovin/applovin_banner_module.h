#pragma once

#include "sdk/ads/applovin/applovin_module.h"

namespace CorvunaSDK {

/// Loads nothing until a banner is asked for. MAX keeps a loaded banner; a failed load waits for the next showing.
class AppLovinBannerModuleImplementor final : public AppLovinModule<GenericBannerModule> {
public:
    void Initialize() override;

    bool IsBannerAvailable() const override { return _isBannerAvailable; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;

private:
    Engine::Routine RequestBids() override;
    void LoadFromMax() override;
    void OnLoaded(const MaxAdInfo& ad);

    Platform::Services::IMaxBanners& _maxAds = Platform::Services::AppLovinMax().Banners();
    bool _isBannerAvailable = false;
    std::string _bannerAdNetworkName;
};

} // namespace CorvunaSDK
