#pragma once

#include "platform/services/applovin_max.h"
#include "sdk/ads/advertising_service.h"
#include "sdk/ads/applovin/custom_adapters.h"

namespace CorvunaSDK {

/// The AppLovin MAX mediation. Offline it reports `Warning` at once, so that the game need not wait, and `Success`
/// whenever MAX has started after all.
class AppLovinAdvertisingServiceImplementor final : public IAdvertisingService, public Engine::Object {
public:
    /// Filled by the installer.
    std::vector<std::shared_ptr<IAppLovinCustomAdapter>> CustomAdapters;

    std::string ServiceName() const override;
    std::string ServiceVersion() const override;
    bool IsSupportedByCurrentPlatform() const override { return true; }
    int Priority() const override { return 0; }
    void ValidateIntegration() override;

private:
    void StartService(bool isTrackingEnabled) override;
    void OnSdkInitialized(const Platform::Services::MaxConfiguration& configuration);

    bool _isInitialized = false;
};

} // namespace CorvunaSDK
