/*
 * Makes the foundation known to the engine: its types go into the type registry, and its hooks
 * into the start-up phases.
 */
#include "foundation/module.h"

#include "engine/core/startup.h"
#include "foundation/collecting_effect.h"
#include "foundation/components/button_wrapper.h"
#include "foundation/components/fade_screen.h"
#include "foundation/components/reactions.h"
#include "foundation/components/simple_stuff.h"
#include "foundation/events/event_handler.h"
#include "foundation/events/scriptable_event.h"
#include "foundation/generators_controller.h"
#include "foundation/network_checker.h"
#include "foundation/save/migration.h"
#include "foundation/save/save_manager.h"
#include "foundation/timer_extension.h"

namespace Utils {

void RegisterFoundation() {
    Types::Add<CustomEvents::EventHandler, CustomEvents::ScriptableEvent, CustomEvents::ScriptableEventBus>();
    Types::Add<ButtonWrapper, CollectingEffect, CollisionCallbacks, FadeScreen, HoldHandler, IOSActive, NetworkChecker,
               RandomPitch, SimpleStuff::Scaler, Timer>();
    Types::Add<Game::DeleteSaver, Game::FixSave, Game::Managers::SaveManager>();

    // This puts the timer step into the frame loop; the step also raises the OnUpdate that
    // NetworkChecker polls from.
    Startup::Add(StartupPhase::Earliest, TimerExtension::Initialize);
    // EnableGenerators starts out false, so without this hook the generators would stay off.
    Startup::Add(StartupPhase::BeforeFirstScene, Game::GeneratorsController::InitInGame);
    // After a version change this drops the stored main level, so it has to run before the first
    // scene can read it.
    Startup::Add(StartupPhase::BeforeFirstScene, Game::MigrationManager::Initialize);
}

} // namespace Utils
