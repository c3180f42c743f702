#include "app/modules.h"

#include <utility>

#include "engine/module.h"
#include "foundation/module.h"
#include "game/track/module.h"
#include "game/track/scenery/module.h"
#include "platform/services/module.h"
#include "sdk/module.h"

namespace App {

void RegisterModules() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;

    Engine::RegisterEngine();
    Platform::RegisterServices();
    CorvunaSDK::RegisterSdk();

    Utils::RegisterFoundation();

    Game::RegisterTrack();
    Game::RegisterScenery();
}

} // namespace App
