/*
 * Binds the fields of a world and its levels to their names in the content, and refuses a world
 * without levels.
 */
#include "game/flow/levels_list.h"

#include "engine/render/sprite.h"
#include "game/flow/level.h"

namespace Game {

void LevelPair::Describe(Table<LevelPair> table) {
    table.Required<&LevelPair::Level>("Level");
    table.Field<&LevelPair::MapSegment>("MapSegment");
    table.Field<&LevelPair::Left>("Left");
}

void LevelsList::Describe(Table<LevelsList> table) {
    table.Field<&LevelsList::MapHeader>("MapHeader");
    table.Field<&LevelsList::AnalName>("AnalName");
    table.Field<&LevelsList::Levels>("Levels");
    table.Field<&LevelsList::StarsNeedToUnlock>("StarsNeedToUnlock");
}

void LevelsList::OnFieldsRead() {
    // `GameManager::ReadProgress` takes `LevelCount() - 1` as the last index, which would be -1
    // for an empty world.
    if (Levels.empty()) throw ContentError("a world needs a level");
}

} // namespace Game
