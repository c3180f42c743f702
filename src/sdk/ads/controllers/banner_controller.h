#pragma once

#include "sdk/ads/controllers/advertising_controller.h"
#include "sdk/ads/modules/module_kinds.h"

namespace CorvunaSDK {

class BannerController final : public AdvertisingController<BannerModuleImplementor> {
public:
    bool IsBannerAvailable() const { return FindBanner() != nullptr; }
    /// At the last placement. The callback runs when the banner opens.
    void ShowBanner(AdCallback callback);
    /// An empty placement keeps the last one.
    void ShowBanner(const std::string& placement, AdCallback callback);
    void HideBanner(const AdCallback& callback = {});

private:
    BannerModuleImplementor* FindBanner() const;
    void AdvertisingServiceOnAdOpened(IAdActionParams& action) override;

    Engine::Ref<BannerModuleImplementor> _activeBanner;
};

} // namespace CorvunaSDK
