/*
 * Binds the fields of blueprint entries to content, where `ID` is the one that must be given.
 */
#include "vehicle/data/main_part_type.h"

#include "engine/render/sprite.h"
#include "vehicle/data/box_part_type.h"
#include "vehicle/parts/part.h"

namespace Game {

void MainPartType::Describe(Table<MainPartType> table) {
    table.Required<&MainPartType::ID>("ID");
    table.Field<&MainPartType::BoxPartType>("BoxPartType");
    table.Field<&MainPartType::UseRandom>("UseRandom");
    table.Field<&MainPartType::ChildThings>("ChildThings");
    table.Field<&MainPartType::OverrideDefaultPrefab>("OverrideDefaultPrefab");
    table.Field<&MainPartType::UseForStar>("UseForStar");
}

void SpecialPartType::Describe(Table<SpecialPartType> table) {
    // Adds the base fields to the same table, so that a special part accepts them too and still
    // has to give its `ID`.
    MainPartType::Describe(table);
    table.Field<&SpecialPartType::SpecialSprite>("SpecialSprite");
    table.Field<&SpecialPartType::FirstLevelShowed>("FirstLevelShowed");
}

} // namespace Game
