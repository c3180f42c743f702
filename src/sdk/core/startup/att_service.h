#pragma once

#include "sdk/core/locator/installers.h"

namespace CorvunaSDK {

/// The player's answer to the system's request to allow tracking.
class IAttService {
public:
    virtual ~IAttService() = default;

    /// Ends when the player has answered.
    virtual Engine::Routine RequestAuthorization() = 0;
    virtual bool IsTrackingEnabled() const = 0;
};

/// For a system that has no such request, and so forbids nothing.
class AttService final : public IAttService {
public:
    Engine::Routine RequestAuthorization() override { co_return; }
    bool IsTrackingEnabled() const override { return true; }
};

/// Asks between the privacy window and the start of the providers. Only iOS has the request, so no start-up hook adds
/// this installer and it declines to install; a port overrides `IsModuleNeedToBeInstalled` and `InstallModule`.
class AttModuleInstaller : public AbstractModuleInstaller {
protected:
    ModuleType Module() const final { return ModuleType::Att; }
    bool IsModuleNeedToBeInstalled(const CoreSettings& /*coreSettings*/) const override { return false; }
    void InstallModule() override { ServiceLocator().Bind<IAttService>().AsSingleton<AttService>(); }
    Engine::Routine InitializeModule() final { return ServiceLocator().Resolve<IAttService>()->RequestAuthorization(); }
};

/// Off without the module.
inline bool IsTrackingEnabled(const IServiceLocator& locator) {
    const auto service = locator.Resolve<IAttService>();
    return service && service->IsTrackingEnabled();
}

} // namespace CorvunaSDK
