/*
 * Derives a single phase from several flags of the game manager and joins it with the current
 * figures in a snapshot. The flags are tested in a fixed order and the first match decides.
 */
#include "support/game_state.h"

#include "game/flow/game_manager.h"
#include "game/track/spline_progress.h"
#include "screens/wallets/money_ui.h"
#include "support/logged_errors.h"

namespace Testing {

using Game::GameManager;

Phase CurrentPhase() {
    if (!GameManager::Instance) return Phase::Loading;
    if (!GameManager::LevelLoaded) return Phase::Map;
    if (GameManager::InConstruct) return Phase::Build;
    if (GameManager::GameStarted || GameManager::GameRestarted()) return Phase::Ride;
    // A win removes the level. A start that is refused for want of energy leaves it, but clears `InConstruct`.
    return GameManager::CurrentLevel ? Phase::Build : Phase::Result;
}

bool HasReached(Phase phase) {
    // After a lost ride `InConstruct` can hold while the restart is still under way; this refuses
    // the build phase until that has ended.
    return CurrentPhase() == phase && !(phase == Phase::Build && GameManager::GameRestarted());
}

GameState CurrentGameState() {
    const Phase phase = CurrentPhase();
    // In other phases the progress is reported as 0, whatever the static value still holds.
    const bool hasRidden = phase == Phase::Ride || phase == Phase::Result;
    return {
        .phase = phase,
        .world = GameManager::CurrentMap,
        .level = GameManager::CurrentLevelID,
        .money = Game::MoneyUI::Money(),
        .progress = hasRidden ? Game::LevelThings::SplineProgress::Progress : 0,
        .errors = LoggedErrors(),
    };
}

} // namespace Testing
