#pragma once

#include "foundation/prelude.h"

namespace Game {

struct GameSettings {
    static void Describe(Table<GameSettings> table);

    bool useEnergy = false; ///< Each ride costs a point of energy.
};

/// The settings asset "GameSettings".
class GameSettingsWrapper : public Asset {
public:
    static void Describe(Table<GameSettingsWrapper> table);
    static const GameSettingsWrapper& Instance();
    static const Game::GameSettings& GameSettings() { return Instance().Settings; }

    Game::GameSettings Settings;
};

} // namespace Game
