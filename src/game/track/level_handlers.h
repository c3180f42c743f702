#pragma once

#include "foundation/prelude.h"

namespace Game::LevelThings {

/// Lets content react to the start of a ride and to its winning end.
class GameStartHandler : public Component {
public:
    static void Describe(Table<GameStartHandler> table);

private:
    void OnCreate() override;

    EventList OnGameStart, OnLevelEnd;
};

/// Keeps its object switched off until the current level has been lost often enough.
class LevelFailedHandler : public Component {
public:
    static void Describe(Table<LevelFailedHandler> table);

private:
    void OnEnable() override;

    int loseCount = 0;
};

} // namespace Game::LevelThings
