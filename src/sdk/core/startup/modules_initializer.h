#pragma once

#include <map>
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "sdk/core/locator/bind_info.h"

namespace CorvunaSDK {

/// The modules, in the order in which they start.
enum class ModuleType { PrivacyPolicy, Att, Analytics, Advertising, WebPresenter };

constexpr std::string_view EnumNames(ModuleType) {
    return "PrivacyPolicy Att Analytics Advertising WebPresenter";
}

/// The start of one module.
class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;

    virtual bool IsInitialized() const = 0;
    virtual ModuleType Module() const = 0;
    /// Ends when the module is ready.
    virtual Engine::Routine Initialize() = 0;
};

/// Starts the modules one after the other, so that the privacy module holds back everything that talks to the outside.
class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;

    Engine::Event<ModuleType> OnModuleInitialized;

    /// Refuses, with an error line, null, a second one for a module, and any once the chain has run.
    virtual bool AddInitializer(std::shared_ptr<IModuleInitializer> initializer) = 0;
    virtual Engine::Routine InitializeAllModules() = 0;
    /// False for a module that is not installed.
    virtual bool IsModuleInitialized(ModuleType moduleType) const = 0;
};

class ModulesInitializer final : public IModulesInitializer, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }

    bool AddInitializer(std::shared_ptr<IModuleInitializer> initializer) override;
    Engine::Routine InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType moduleType) const override;

private:
    IServiceLocator* _serviceLocator = nullptr;
    std::map<ModuleType, std::shared_ptr<IModuleInitializer>> _modulesInitializers;
    bool _isInitialized = false;
};

} // namespace CorvunaSDK
