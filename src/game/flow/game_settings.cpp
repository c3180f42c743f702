/*
 * The settings asset is looked up on the first call to `Instance`, and the reference is then kept
 * for the rest of the run.
 */
#include "game/flow/game_settings.h"

namespace Game {

void GameSettings::Describe(Table<GameSettings> table) {
    table.Field<&GameSettings::useEnergy>("useEnergy");
}

void GameSettingsWrapper::Describe(Table<GameSettingsWrapper> table) {
    table.Field<&GameSettingsWrapper::Settings>("Settings");
}

const GameSettingsWrapper& GameSettingsWrapper::Instance() {
    static const GameSettingsWrapper& instance = *Assets::Settings<GameSettingsWrapper>("GameSettings");
    return instance;
}

} // namespace Game
