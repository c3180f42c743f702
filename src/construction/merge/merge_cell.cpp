/*
 * Holds one waiting part and mirrors every change to the save, under a key for each cell and map.
 */
#include "construction/merge/merge_cell.h"

#include "construction/merge/merge_grid.h"
#include "foundation/save/save_manager.h"
#include "game/flow/game_manager.h"

namespace Game {

using Managers::SaveManager;

void MergeCell::Registry(Ref<Game::Part> part) {
    _part = part;
    OnUpdateState();
    Save();
}

void MergeCell::Load(int id) {
    // Set first, because SaveKey builds the key from it.
    _id = id;
    const Ref<Game::Part> saved = SaveManager::Load(SaveKey());
    if (!saved) return;
    // The saved part serves as the template for a copy, which Registry then records.
    MergeGrid::SpawnPartToCell(saved, this, false);
    OnUpdateState();
}

void MergeCell::Save() {
    SaveManager::Save(SaveKey(), _part);
}

std::string MergeCell::SaveKey() const {
    return fmt::format("MergeCell{}Map{}", _id, GameManager::CurrentMap);
}

} // namespace Game
