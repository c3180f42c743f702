/*
 * Rebuilds the vehicle in an order that keeps parts from colliding. The layout of the blueprint's
 * parts is settled first, because `HandBack` must know which cells they will take; then the
 * player's parts are read and handed back, the blueprint's parts are placed, and parts still
 * waiting get the cells left over. It runs inside `Grid::Load`, while the grid does not save by
 * itself, so a part that ends up on another cell is stored here.
 */
#include "construction/grid_loader.h"

#include "construction/grid.h"
#include "construction/merge/merge_grid.h"
#include "construction/special/special_save_ui.h"
#include "engine/core/random.h"
#include "foundation/array_extensions.h"
#include "foundation/save/save_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "vehicle/data/blueprint.h"
#include "vehicle/data/main_part_type.h"
#include "vehicle/parts/part.h"

namespace Game {

using Managers::SaveManager;
namespace SaveHelper = Utils::SaveHelper;

namespace {

// Leaves each level 100 seeds: entry 7 of level 3 gets 307. From entry 100 on, a blueprint would
// share seeds with the next level.
constexpr int kSeedsPerLevel = 100;

/// Whether `stored` puts exactly the entries of `drawn` on cells of their own inside the zone.
bool IsRearrangement(const GridLoader::Layout& stored, const GridLoader::Layout& drawn) {
    using Place = GridLoader::Place;
    // The count includes the place itself, so 1 means that no other entry claims the cell.
    const auto hasOwnCell = [&](const Place& place) {
        return Grid::InZone(place.One) && std::ranges::count(stored, place.One, &Place::One) == 1;
    };
    // Only the indices are compared, in any order: for drawn entries 0 and 2, a stored 2 and 0
    // fits, while 0 and 0 does not.
    return std::ranges::is_permutation(stored, drawn, {}, &Place::Two, &Place::Two) &&
           std::ranges::all_of(stored, hasOwnCell);
}

bool CanReturnTo(Vec2i cell, const GridLoader::Layout& layout) {
    // The blueprint's parts are not on the grid yet, so its map would call their cells free. A
    // part put back on one would make `Add` throw when the blueprint's own part arrives.
    if (std::ranges::count(layout, cell, &GridLoader::Place::One) == 0) return Grid::InZone(cell);
    Log::Warning("The saved cell ({}, {}) is taken by a part of the blueprint", cell.x, cell.y);
    return false;
}

} // namespace

// Keeps a reference to the level's blueprint, which has to outlive the loader.
GridLoader::GridLoader(const LevelThings::Level& level)
    : _blueprint(*level.Blueprint), _zoneCorner(level.MinMaxXZone().x, level.MinMaxYZone().x) {}

void GridLoader::Run() {
    const Layout layout = ChooseLayout();
    const SavedParts waiting = HandBack(ReadSavedParts(), layout);
    for (const Place& place : layout) PlaceLoadedPart(place);
    PlaceWaitingParts(waiting);
}

// All are read before any is placed: a part that has to move is stored under another cell's key.
GridLoader::SavedParts GridLoader::ReadSavedParts() {
    std::vector<Vec2i> cells;
    SaveHelper::Load(cells, Grid::SaveKey());

    SavedParts saved;
    for (const Vec2i& cell : cells) {
        // The first mention counts. Placing the same cell twice would throw.
        if (std::ranges::count(saved, cell, &GridMap::Entry::cell) > 0) {
            Log::Warning("{} lists the cell ({}, {}) twice", Grid::SaveKey(), cell.x, cell.y);
        } else if (const Ref<Part> part = SaveManager::Load(Grid::CellKey(cell))) {
            saved.push_back({cell, part});
        }
    }
    return saved;
}

GridLoader::SavedParts GridLoader::HandBack(const SavedParts& saved, const Layout& layout) {
    SavedParts waiting;
    for (const auto& [cell, part] : saved) {
        // After a restart a part whose cell is refused is still offered to the merge zone, and
        // waits only if that has no room either.
        if (GameManager::GameRestarted() && CanReturnTo(cell, layout)) {
            Grid::PlacePartToCell(cell, part, false);
        } else if (!MergeGrid::SpawnPart(part)) {
            waiting.push_back({cell, part});
        }
    }
    return waiting;
}

GridLoader::Layout GridLoader::ChooseLayout() const {
    Layout drawn = BlueprintLayout();
    if (!Grid::SavedForCurrentLevel()) return drawn;

    Layout stored;
    SaveHelper::Load(stored, Grid::SaveKeyMainParts());
    if (IsRearrangement(stored, drawn)) return stored;
    // An empty layout means that there is nothing to complain of, so it falls back to the
    // blueprint without a warning.
    if (!stored.empty()) Log::Warning("{} does not fit the level's blueprint", Grid::SaveKeyMainParts());
    return drawn;
}

GridLoader::Layout GridLoader::BlueprintLayout() const {
    const int height = _blueprint.Height;
    Layout layout;
    for (int index = 0; index < std::ssize(_blueprint.Parts); ++index) {
        if (!_blueprint.Parts[index]) continue;
        // Entries run down each column from the top, and columns from left to right, while rows of
        // the grid count upwards. With a height of 3, index 0 lands at column 0, row 2, and index
        // 4 at column 1, row 1. Empty entries are skipped but still counted, so the index stays
        // valid for `_blueprint.Parts`.
        layout.push_back({_zoneCorner + Vec2i(index / height, height - 1 - index % height), index});
    }
    return layout;
}

void GridLoader::PlaceLoadedPart(const Place& place) const {
    const auto& [cell, index] = place;
    const Shared<MainPartType>& type = _blueprint.Parts[index];
    const Grid& grid = *Grid::_instance;
    const Ref<Part> part =
        Grid::PlacePartToCell(cell, type->OverrideDefaultPrefab ? type->OverrideDefaultPrefab : grid.mainPart, false);

    // The same entry of the same level always looks and sounds the same.
    Random::Seed(index + kSeedsPerLevel * GameManager::CurrentLevelID);
    part->SetMainType(type);
    if (IsA<SpecialPartType>(*type)) SpecialSaveUI::OnSpecialPartSpawned(*type);
    // The draw has to follow the seeding above with no other use of the generator added between
    // them, or the decorations of existing levels change.
    const Ref<SceneObject> decoration =
        type->UseRandom ? Utils::ArrayExtensions::Random(grid.childStuff) : type->ChildThings;
    // The result of the cast is used unchecked, so each template, `mainPart` included, has to be
    // an `ICompositePart`.
    part.As<ICompositePart>()->Initialize(index, type->BoxPartType, decoration, type->UseForStar);
}

void GridLoader::PlaceWaitingParts(const SavedParts& waiting) const {
    Vec2i search{0, 0};
    for (const auto& [cell, part] : waiting) {
        if (!Grid::Parts().Contains(cell)) {
            Grid::PlacePartToCell(cell, part, false);
        } else if (FindFreeCell(search)) {
            Grid::PlacePartToCell(_zoneCorner + search, part, false);
            // `Registry` stores nothing during a load, so without this the new cell would be
            // listed with no part of its own under its key. A part that kept its cell is already
            // stored there.
            SaveManager::Save(Grid::CellKey(_zoneCorner + search), part);
        }
    }
}

bool GridLoader::FindFreeCell(Vec2i& position) const {
    // Goes on from where the last search ended, so cells passed over are not tried again, and the
    // cell found last is skipped because a part stands on it by now. The column returns to 0 only
    // when a row is done.
    for (; position.y < _blueprint.Height; position = {0, position.y + 1}) {
        for (; position.x < _blueprint.Width; ++position.x) {
            const bool slotIsEmpty = !_blueprint.Parts[position.x * _blueprint.Height + position.y];
            if (slotIsEmpty && !Grid::Parts().Contains(_zoneCorner + position)) return true;
        }
    }
    return false;
}

} // namespace Game
