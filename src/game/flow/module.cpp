/*
 * Adds the flow components to the type registry through one function, RegisterFlow. The first call
 * takes the game manager, settings and level types, the second the vehicle, camera and part
 * settings types, and the third the debug controls, which live in their own namespace.
 */
#include "game/flow/module.h"

#include "game/flow/anr_activator.h"
#include "game/flow/camera_controller.h"
#include "game/flow/car.h"
#include "game/flow/debug_buttons.h"
#include "game/flow/follow_point.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/flow/level.h"
#include "game/flow/levels_list.h"
#include "game/flow/part_settings_manager.h"
#include "game/flow/unlock_after_level.h"

namespace Game {

void RegisterFlow() {
    Types::Add<GameManager, GameSettingsWrapper, LevelsList, LevelThings::Level, UnlockAfterLevel>();
    Types::Add<AnrActivator, Car, CameraController, FollowPoint, Managers::PartSettingsManager>();
    Types::Add<DebugStuff::DebugBuildOnly, DebugStuff::AddMoneyButton, DebugStuff::FinishButton,
               DebugStuff::NextLevelBut, DebugStuff::NextMapButton>();
}

} // namespace Game
