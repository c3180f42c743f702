/*
 * Registers the modules in one fixed order, the engine's first, then the platform's, the SDK's,
 * the foundation's and the game's. Both `Application` and the content check rely on it.
 */
#include "app/modules.h"

#include <utility>

#include "construction/module.h"
#include "economy/module.h"
#include "engine/module.h"
#include "foundation/module.h"
#include "game/flow/module.h"
#include "game/track/module.h"
#include "game/track/obstacles/module.h"
#include "game/track/scenery/module.h"
#include "platform/services/module.h"
#include "prediction/module.h"
#include "screens/module.h"
#include "sdk/module.h"
#include "telemetry/module.h"
#include "vehicle/module.h"

namespace App {

void RegisterModules() {
    static bool registered = false;
    // The flag goes up before the first registration, so a call from inside one returns at once,
    // and a call after a failed one does not start over.
    if (std::exchange(registered, true)) return;

    Engine::RegisterEngine();
    Platform::RegisterServices();
    CorvunaSDK::RegisterSdk();

    Utils::RegisterFoundation();

    Game::RegisterFlow();
    Game::RegisterTrack();
    Game::RegisterObstacles();
    Game::RegisterScenery();
    Game::RegisterVehicle();
    Game::RegisterConstruction();
    Game::RegisterScreens();
    Game::RegisterEconomy();
    Game::RegisterTelemetry();
    Game::RegisterPrediction();
}

} // namespace App
