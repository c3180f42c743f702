/*
 * Connects level content to the state of the game. One handler passes the game manager's static
 * events on to event lists set up in the content, and the other checks the loss count when its
 * object is enabled.
 */
#include "game/track/level_handlers.h"

#include "game/flow/game_manager.h"
#include "screens/build/money_reward.h"

namespace Game::LevelThings {

void GameStartHandler::Describe(Table<GameStartHandler> table) {
    table.Field<&GameStartHandler::OnGameStart>("OnGameStart");
    table.Field<&GameStartHandler::OnLevelEnd>("OnLevelEnd");
}

void GameStartHandler::OnCreate() {
    GameManager::OnGameStart.Subscribe(this, [this] { OnGameStart.Invoke(); });
    // The event's number is dropped, since the list takes no argument.
    GameManager::OnLevelEnd.Subscribe(this, [this](int) { OnLevelEnd.Invoke(); });
}

void LevelFailedHandler::Describe(Table<LevelFailedHandler> table) {
    table.Field<&LevelFailedHandler::loseCount>("loseCount");
}

void LevelFailedHandler::OnEnable() {
    // With loseCount 3, up to 2 losses switch the object off and 3 leave it on.
    if (MoneyReward::LoseCount(GameManager::CurrentLevelID) < loseCount) Owner().SetActive(false);
}

} // namespace Game::LevelThings
