/*
 * Fills the locator with the logger, the settings blocks and the module chain, and gives module
 * installers their common course. The core installers bind the blocks of the settings asset one by
 * one, so other code can ask for just the block it needs. A module installer reads CoreSettings
 * from there, installs its module if wanted and joins the chain.
 */
#include "sdk/core/locator/installers.h"

#include "sdk/core/logging/logger.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {
namespace {

/// Binds each block under its own type; the bindings keep the asset alive.
template <class... TBlocks>
void BindBlocks(IServiceLocator& locator, const std::shared_ptr<Settings>& asset, TBlocks&... blocks) {
    (locator.Bind<TBlocks>().FromInstance({asset, &blocks}), ...);
}

class LoggerInstaller final : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

    void Install(IServiceLocator& locator) override {
        if (const auto asset = Settings::Instance()) BindBlocks(locator, asset, asset->LoggingSettings());
        locator.Bind<ILogger>().AsSingleton<Logger>();
    }
};

class SettingsInstaller final : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

    void Install(IServiceLocator& locator) override {
        const auto asset = Settings::Instance();
        // With nothing bound, CoreSettings resolves to null and AbstractModuleInstaller::Install
        // skips its module.
        if (!asset) return;
        BindBlocks(locator, asset, *asset, asset->CoreSettings(), asset->PrivacyPolicySettings());
        BindBlocks(locator, asset, asset->AnalyticsSettings(), asset->NimboAnalyticsSettings(),
                   asset->FacebookSDKSettings(), asset->GameAnalyticsSettings(), asset->FirebaseSettings(),
                   asset->AppsFlyerSettings(), asset->AppMetricaSettings());
        BindBlocks(locator, asset, asset->AdvertisingSettings(), asset->AppLovinSdkSettings(), asset->AmazonSettings(),
                   asset->IronSourceSettings());
    }
};

class ModulesInitializerInstaller final : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }
    void Install(IServiceLocator& locator) override {
        locator.Bind<IModulesInitializer>().AsSingleton<ModulesInitializer>();
    }
};

} // namespace

Engine::Routine AbstractModuleInstaller::Initialize() {
    co_await InitializeModule();
    // Set after the wait, so the flag stays false while the module is still starting.
    _isInitialized = true;
}

void AbstractModuleInstaller::Install() {
    const auto coreSettings = ServiceLocator().Resolve<CoreSettings>();
    if (!coreSettings || !IsModuleNeedToBeInstalled(*coreSettings)) return;
    InstallModule();
    // The chain must be bound already, which its installer's earlier priority ensures.
    // shared_from_this needs this object to be held by a shared_ptr, as AddInstaller takes it.
    ServiceLocator().Resolve<IModulesInitializer>()->AddInitializer(shared_from_this());
}

void AddCoreInstallers(IServiceLocator& locator) {
    // The logger comes first, so a warning raised while the settings are bound has somewhere to
    // go.
    locator.AddInstaller(std::make_shared<LoggerInstaller>());
    locator.AddInstaller(std::make_shared<SettingsInstaller>());
    locator.AddInstaller(std::make_shared<ModulesInitializerInstaller>());
}

} // namespace CorvunaSDK
