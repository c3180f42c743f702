/*
 * Keeps a list of installers and a list of bindings, each with at most one entry per type.
 * Installers add the bindings; instant ones run while being added, the others when
 * ProcessInstallers is called. Refused additions are reported through the ILogger that this same
 * locator resolves, and go unreported while there is none.
 */
#include "sdk/core/locator/service_locator.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "sdk/core/logging/logger.h"

namespace CorvunaSDK {
namespace {

void Report(const IServiceLocator& locator, LogLevel level, const std::string& text) {
    if (const auto logger = locator.Resolve<ILogger>()) logger->Log(level, text);
}

} // namespace

void ServiceLocator::AddInstaller(std::shared_ptr<IServiceInstaller> installer) {
    if (!installer) return Report(*this, LogLevel::Error, "Installer cannot be null.");

    const IServiceInstaller& added = *installer;
    const std::type_info& type = typeid(added);
    if (std::ranges::any_of(_serviceInstallers, [&type](const InstallerInfo& info) { return info.Type == type; })) {
        return Report(*this, LogLevel::Warning, "Installer already added: " + Engine::TypeName(type));
    }
    _serviceInstallers.push_back({std::move(installer), type});
    // The reference is to the installer itself, not to the pointer moved away above, so it is
    // still valid.
    if (added.Priority() == InstallerPriority::Instant) Install(_serviceInstallers.back());
}

void ServiceLocator::ProcessInstallers() {
    std::vector<InstallerInfo*> pass;
    for (InstallerInfo& info : _serviceInstallers) pass.push_back(&info);
    // Sorting pointers leaves the list itself in order of addition, and the stable sort keeps that
    // order within a priority: first module, second module, chain is run as chain, first module,
    // second module.
    std::ranges::stable_sort(pass, {}, [](const InstallerInfo* info) { return info->Installer->Priority(); });
    for (InstallerInfo* info : pass) Install(*info);
}

void ServiceLocator::Dispose() {
    // Installers stay listed and marked as installed, so a later ProcessInstallers does not run
    // them again.
    _dependencies.clear();
}

Binding* ServiceLocator::AddBinding(Binding binding) {
    if (!FindBinding(binding.Key)) return &_dependencies.emplace_back(std::move(binding));
    Report(*this, LogLevel::Warning, Engine::TypeName(binding.Key) + " is already binded! Skipped.");
    return nullptr;
}

const Binding* ServiceLocator::FindBinding(const std::type_info& key) const {
    const auto found =
        std::ranges::find_if(_dependencies, [&key](const Binding& binding) { return binding.Key == key; });
    return found == _dependencies.end() ? nullptr : &*found;
}

const Binding* ServiceLocator::BindingAt(size_t index) const {
    return index < _dependencies.size() ? &_dependencies[index] : nullptr;
}

void ServiceLocator::Install(InstallerInfo& info) {
    if (info.IsInstalled) return;
    info.Installer->Install(*this);
    info.IsInstalled = true;
}

} // namespace CorvunaSDK
