/*
 * Takes a provider from the settings to working adapters in two steps. `Install` checks the
 * settings, binds `TService`, subscribes to its start and calls `OnInstalled`. When the provider
 * reports success, the `InstallAnalytics...` hooks run for ads, game and user. A subclass must
 * supply `IsEnabled` and overrides the hooks it needs, as the base versions do nothing.
 */
#pragma once

#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/locator/installers.h"
#include "sdk/core/settings/advertising_settings.h"
#include "sdk/core/settings/analytics_settings.h"

namespace CorvunaSDK {

/// Binds the provider `TService` when the settings switch it on, and gives it its adapters once it has started
/// successfully. The analytics manager finds and starts it.
template <class TAnalyticsSettings, class TService>
class AbstractAnalyticsInstaller : public AbstractServiceInstaller, public Engine::Object {
public:
    InstallerPriority Priority() const final { return InstallerPriority::AnalyticsService; }

protected:
    virtual bool IsEnabled(const AnalyticsSettings& settings) const = 0;
    /// Runs when the provider is bound, before any module starts.
    virtual void OnInstalled() {}
    virtual void InstallAnalyticsAds(IAnalyticsAdsService& /*ads*/) {}
    virtual void InstallAnalyticsGame(IAnalyticsGameService& /*game*/) {}
    virtual void InstallAnalyticsUser(IAnalyticsUserService& /*user*/) {}

    // Null until `Install` has passed its checks, so call this from `OnInstalled` or later.
    TService& Service() const { return *_service; }
    IAnalyticsManager& Manager() const { return *ServiceLocator().template Resolve<IAnalyticsManager>(); }

    // Uses the ads service without a null test, so call it from `InstallAnalyticsAds`, which runs
    // only when that service exists. `AdvertisingSettings` must be bound as well.
    void AddIfAdTypeEnabled(std::shared_ptr<IAnalyticsAds> adapter, AdType type) const {
        if (!ServiceLocator().template Resolve<AdvertisingSettings>()->IsAdTypeEnabled(type)) return;
        Manager().AnalyticsAdsService()->AddAnalyticsAds(std::move(adapter), type);
    }

private:
    void Install() final {
        IServiceLocator& locator = ServiceLocator();
        const auto settings = locator.Resolve<AnalyticsSettings>();
        // The provider's own settings are resolved just to see that they exist. `IsEnabled` comes
        // last because it needs `settings` to be non-null.
        if (!settings || !locator.Resolve<TAnalyticsSettings>() || !IsEnabled(*settings)) return;

        _service = locator.Bind<TService>().AsSingleton().Resolve();
        // Subscribed before `OnInstalled`, so that nothing the subclass does there can finish the
        // start unnoticed.
        _service->OnServiceInitialized.Subscribe(this, &AbstractAnalyticsInstaller::OnServiceInitialized);
        OnInstalled();
    }

    void OnServiceInitialized(IInitializable& service, InitializationStatus status) {
        // A failed start keeps the subscription, so a later success still installs the adapters.
        if (status != InitializationStatus::Success) return;
        // Without this, a second success would add every adapter again.
        service.OnServiceInitialized.Unsubscribe(this);
        if (IAnalyticsAdsService* ads = Manager().AnalyticsAdsService()) InstallAnalyticsAds(*ads);
        InstallAnalyticsGame(Manager().AnalyticsGameService());
        InstallAnalyticsUser(Manager().AnalyticsUserService());
    }

    std::shared_ptr<TService> _service;
};

} // namespace CorvunaSDK
