#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "sdk/core/locator/service_locator.h"
#include "sdk/core/logging/logger.h"

namespace CorvunaSDK {

class IModulesInitializer;
class IWebPresenter;
class Settings;

/// What the options of single modules hang on, as extensions.
class Configuration {};

/// The SDK's entry object, placed once, in the first scene (the template `sdk/corvuna`). It binds the core services
/// when it is created; at its first run it processes the installers and starts the modules one after the other.
class Corvuna final : public Engine::Component {
public:
    static constexpr std::string_view SDK_VERSION = "1.19.124";

    static inline Engine::Event<> OnInstanceCreated;
    /// Raised once, before the installers are processed.
    static inline Engine::Event<> OnInitializationStarted;
    /// Raised once, when every module has started or failed. Test `IsInitialized` before subscribing.
    static inline Engine::Event<> OnInitialized;
    static bool IsInitialized() { return _isInitialized; }

    static Engine::Ref<Corvuna> Instance() { return _instance; }

    // These work at any time, also before the entry object exists.

    static IServiceLocator& ServiceLocator();
    static ILogger& Logger();
    static CorvunaSDK::Configuration& Configuration();

    // These are null while there is none.

    static std::shared_ptr<CorvunaSDK::Settings> Settings();
    static std::shared_ptr<IWebPresenter> WebPresenter();
    static std::shared_ptr<IModulesInitializer> ModulesInitializer();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void BindCoreServices();
    static Engine::Routine Initialize();

    static inline Engine::Ref<Corvuna> _instance;
    static inline bool _isInitialized = false;
};

} // namespace CorvunaSDK
