#include "foundation/module.h"

#include "engine/core/startup.h"
#include "foundation/collecting_effect.h"
#include "foundation/events/event_handler.h"
#include "foundation/events/scriptable_event.h"
#include "foundation/generators_controller.h"
#include "foundation/network_checker.h"
#include "foundation/timer_extension.h"

namespace Utils {

void RegisterFoundation() {
    Types::Add<CustomEvents::EventHandler, CustomEvents::ScriptableEvent, CustomEvents::ScriptableEventBus>();
    Types::Add<CollectingEffect>();
    Types::Add<NetworkChecker>();

    Startup::Add(StartupPhase::Earliest, TimerExtension::Initialize);
    Startup::Add(StartupPhase::BeforeFirstScene, Game::GeneratorsController::InitInGame);
}

} // namespace Utils
