/*
 * Turns the driver's arrival into a star count by comparing the current part count with the one
 * stored at game start.
 */
#include "game/track/finish_trigger.h"

#include "engine/physics/collider.h"
#include "game/flow/game_manager.h"
#include "vehicle/parts/player_part.h"

namespace Game::LevelThings {

void FinishTrigger::OnCreate() {
    GameManager::OnGameStart.Subscribe(this, [this] { _partCount = Part::PartCount; });
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "Player" || !other.Owner().Get<PlayerPart>()) return;
    const int starsAfterLoss = Part::PartCount != 0 ? 2 : 1;
    // Starting with 5: 5 left give 3 stars, 1 to 4 give 2, none gives 1.
    OnPlayerEndLevel(Part::PartCount == _partCount ? 3 : starsAfterLoss);
}

} // namespace Game::LevelThings
