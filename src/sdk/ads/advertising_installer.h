#pragma once

#include "sdk/core/locator/installers.h"
#include "sdk/core/settings/advertising_settings.h"

namespace CorvunaSDK {

/// Binds the mediation `TService` and its ad modules when the settings switch it on. The advertising manager finds and
/// starts it.
template <class TServiceSettings, class TService>
class AbstractAdvertisingInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const final { return InstallerPriority::AdvertisingService; }

protected:
    virtual bool IsEnabled(const AdvertisingSettings& settings) const = 0;
    virtual void InstallAdModules() = 0;

    TService& Service() const { return *_service; }

    template <class T>
    std::shared_ptr<T> BindAndResolve() const {
        ServiceLocator().template Bind<T>().AsSingleton();
        return ServiceLocator().template Resolve<T>();
    }

    /// Gives the mediation this module, unless its kind of ad is switched off.
    template <class TAdModule>
    void InstallAdImplementor() const {
        if (!_advertisingSettings->IsAdTypeEnabled(TAdModule::AdModuleType)) return;
        _service->SupportedAdsModules.push_back(BindAndResolve<TAdModule>());
    }

private:
    void Install() final {
        IServiceLocator& locator = ServiceLocator();
        _advertisingSettings = locator.Resolve<AdvertisingSettings>();
        if (!_advertisingSettings || !locator.Resolve<TServiceSettings>() || !IsEnabled(*_advertisingSettings)) return;
        _service = BindAndResolve<TService>();
        InstallAdModules();
    }

    std::shared_ptr<AdvertisingSettings> _advertisingSettings;
    std::shared_ptr<TService> _service;
};

} // namespace CorvunaSDK
