/*
 * Subscribes at creation and not when enabled, so that an object switched off still hears its
 * world return.
 */
#include "screens/map/map_enabled.h"

#include "game/flow/game_manager.h"

namespace Game {

void MapEnabled::Describe(Table<MapEnabled> table) {
    table.Field<&MapEnabled::map>("map");
}

void MapEnabled::OnCreate() {
    GameManager::MapChangedEvent.Subscribe(this, &MapEnabled::Apply);
}

void MapEnabled::OnEnable() {
    Apply(GameManager::CurrentMap);
}

} // namespace Game
