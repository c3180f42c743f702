/*
 * Runs the module initializers one at a time and reports each one's time and completion.
 * Initializers are collected first through `AddInitializer`, at most one for a module.
 * `ResolveDependencies` must have supplied the locator before the chain runs, because the observer
 * comes from it.
 */
#include "sdk/core/startup/modules_initializer.h"

#include "sdk/core/corvuna.h"
#include "sdk/core/startup/init_observer.h"

namespace CorvunaSDK {
namespace {

bool Refuse(const std::string& reason) {
    Corvuna::Logger().LogError(reason);
    return false;
}

} // namespace

bool ModulesInitializer::AddInitializer(std::shared_ptr<IModuleInitializer> initializer) {
    if (_isInitialized) return Refuse("Cannot add module initializer, when modules already initialized.");
    if (!initializer) return Refuse("Initializer cannot be null.");

    const ModuleType type = initializer->Module();
    // The first initializer stays; a second one for the same module is dropped.
    if (_modulesInitializers.contains(type)) return Refuse(Engine::EnumName(type) + " initializer already added!");
    _modulesInitializers[type] = std::move(initializer);
    return true;
}

Engine::Routine ModulesInitializer::InitializeAllModules() {
    if (_isInitialized) co_return;

    const auto observer = _serviceLocator->Resolve<IInitObserver>();
    // The map is sorted by `ModuleType`, so the enum's order decides and not the order of adding.
    for (const auto& [type, initializer] : _modulesInitializers) {
        // Skipped modules get neither a time nor an event.
        if (initializer->IsInitialized()) continue;
        const float startTime = observer->CurrentTime();
        Corvuna::Logger().LogInfo(Engine::EnumName(type) + "Module Initialization");
        co_await initializer->Initialize();
        // Taken before the event, so the listeners' work is not counted as the module's time.
        observer->SetModuleInitTime(type, startTime);
        OnModuleInitialized(type);
    }
    // From here on `AddInitializer` refuses and another run ends at once.
    _isInitialized = true;
}

bool ModulesInitializer::IsModuleInitialized(ModuleType moduleType) const {
    const auto found = _modulesInitializers.find(moduleType);
    return found != _modulesInitializers.end() && found->second->IsInitialized();
}

} // namespace CorvunaSDK
