/*
 * Builds the service locator on first use and runs the SDK's start-up. OnCreate binds the services
 * that live as components on the entry object, then OnFirstRun starts a routine that processes the
 * installers, awaits the modules and announces the end. Several static accessors resolve from that
 * same locator, so what they return depends on how far the start-up has come.
 */
#include "sdk/core/corvuna.h"

#include "engine/scene/scenes.h"
#include "sdk/core/device/app_events_dispatcher.h"
#include "sdk/core/device/app_state.h"
#include "sdk/core/device/app_utility.h"
#include "sdk/core/device/screen_services.h"
#include "sdk/core/device/web_presenter.h"
#include "sdk/core/locator/installers.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/startup/init_observer.h"
#include "sdk/core/startup/routine_runner.h"

namespace CorvunaSDK {
namespace {

ServiceLocator& Locator() {
    static ServiceLocator& locator = []() -> ServiceLocator& {
        // Set up through this reference, as calling Locator() in here would re-enter the
        // initialisation of its own static, which is undefined.
        auto& created = Engine::Immortal<ServiceLocator>();
        created.Bind<AppUtility>().AsSingleton();
        AddCoreInstallers(created);
        return created;
    }();
    return locator;
}

void RaiseOnce(Engine::Event<>& event) {
    // The subscribers are moved out before they are called, so one that subscribes again meanwhile
    // lands in the emptied event and is not called in this round.
    std::exchange(event, {})();
}

} // namespace

IServiceLocator& Corvuna::ServiceLocator() {
    return Locator();
}

ILogger& Corvuna::Logger() {
    static ILogger& logger = *Locator().Resolve<ILogger>();
    return logger;
}

Configuration& Corvuna::Configuration() {
    return Engine::Immortal<CorvunaSDK::Configuration>();
}

std::shared_ptr<Settings> Corvuna::Settings() {
    return CorvunaSDK::Settings::Instance();
}

std::shared_ptr<IWebPresenter> Corvuna::WebPresenter() {
    return Locator().Resolve<IWebPresenter>();
}

std::shared_ptr<IModulesInitializer> Corvuna::ModulesInitializer() {
    return Locator().Resolve<IModulesInitializer>();
}

void Corvuna::OnCreate() {
    _instance = this;
    BindCoreServices();
    AppState::Initialize(Owner());
    Engine::Scenes::KeepAcrossLoads(Owner());
    OnInstanceCreated();
}

void Corvuna::OnFirstRun() {
    Engine::Routines::Start(this, Initialize());
}

void Corvuna::BindCoreServices() {
    IServiceLocator& locator = Locator();
    locator.Bind<Corvuna>().FromComponent(this);
    locator.Bind<ScreenUtility>().AsSingleton();
    locator.Bind<IAppEventsDispatcher>().FromComponent(Owner().Add<AppEventsDispatcher>());
    locator.Bind<IRoutineRunner>().FromComponent(Owner().Add<RoutineRunner>());
    locator.Bind<IScreenOrientationService>().FromComponent(Owner().Add<ScreenOrientationService>());

    // The settings installer is instant and has run by now. Without a settings asset this is null
    // and no presenter is bound, so WebPresenter() gives null.
    const auto coreSettings = locator.Resolve<CoreSettings>();
    if (coreSettings && !coreSettings->UseInAppWebPresenter()) {
        locator.Bind<IWebPresenter>().FromComponent(Owner().Add<NativeWebPresenter>());
    }
}

Engine::Routine Corvuna::Initialize() {
    const auto observer = std::make_shared<InitObserver>();
    Locator().Bind<IInitObserver>().FromInstance(observer);
    observer->InitStarted();
    RaiseOnce(OnInitializationStarted);

    Locator().ProcessInstallers();
    const auto modules = ModulesInitializer();
    co_await modules->InitializeAllModules();
    co_await Engine::WaitFrames(1);

    observer->InitCompleted();
    // Set before the event, so a handler that tests IsInitialized already sees true.
    _isInitialized = true;
    RaiseOnce(OnInitialized);
}

} // namespace CorvunaSDK
