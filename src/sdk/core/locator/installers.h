#pragma once

#include "sdk/core/locator/service_locator.h"
#include "sdk/core/startup/modules_initializer.h"

namespace CorvunaSDK {

class CoreSettings;

/// An installer that keeps its locator.
class AbstractServiceInstaller : public IServiceInstaller {
public:
    void Install(IServiceLocator& locator) final {
        _serviceLocator = &locator;
        Install();
    }

protected:
    virtual void Install() = 0;
    IServiceLocator& ServiceLocator() const { return *_serviceLocator; }

private:
    IServiceLocator* _serviceLocator = nullptr;
};

/// Installs a module when the settings ask for it, and then gives it its place in the start-up chain.
class AbstractModuleInstaller : public AbstractServiceInstaller,
                                public IModuleInitializer,
                                public std::enable_shared_from_this<AbstractModuleInstaller> {
public:
    InstallerPriority Priority() const final { return InstallerPriority::Module; }
    bool IsInitialized() const final { return _isInitialized; }
    Engine::Routine Initialize() final;

protected:
    /// Asked only when there is a settings asset, so all its blocks resolve.
    virtual bool IsModuleNeedToBeInstalled(const CoreSettings& coreSettings) const = 0;
    virtual void InstallModule() = 0;
    /// Ends when the module is ready.
    virtual Engine::Routine InitializeModule() = 0;

private:
    void Install() final;

    bool _isInitialized = false;
};

/// Adds what every locator starts with: the logger and the settings at once, and the module chain first of all the
/// rest.
void AddCoreInstallers(IServiceLocator& locator);

} // namespace CorvunaSDK
