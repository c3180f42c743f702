/*
 * Keeps the shared map of parts and the save in step. Placing, removing and moving a part change
 * `_parts`, store the part under its cell's key and end in `SaveGlobal`, which rewrites the lists
 * that `GridLoader` reads back. `Load` rebuilds the map for a new level with `_load` raised, which
 * holds back those writes and the neighbours' updates until the whole vehicle stands. Converting
 * cells and placing parts go through `_instance`, so a grid must have been created first.
 */
#include "construction/grid.h"

#include "construction/grid_loader.h"
#include "engine/scene/templates.h"
#include "foundation/save/save_helper.h"
#include "foundation/save/save_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "platform/prefs.h"
#include "vehicle/parts/part.h"

namespace Game {

using Managers::SaveManager;
using Platform::Prefs;
namespace SaveHelper = Utils::SaveHelper;

namespace {

constexpr int kExecutionOrder = -10;
constexpr std::string_view kSavedLevelKey = "SavedMainLevel";
constexpr std::string_view kSavedMapKey = "SavedMainLevelMap";

std::string IndexKey(int map) {
    return fmt::format("GridC{}", map);
}

std::string LayoutKey(int map) {
    return fmt::format("MainParts{}", map);
}

} // namespace

void Grid::Describe(Table<Grid> table) {
    table.Order(kExecutionOrder);
    table.Field<&Grid::cellSize>("cellSize");
    table.Required<&Grid::mainPart>("mainPart");
    table.Field<&Grid::childStuff>("childStuff");
    table.Method<&Grid::DeleteGridSave>("DeleteGridSave");
}

void Grid::OnCreate() {
    _instance = this;
    GameManager::OnLevelLoaded.Subscribe(this, &Grid::Load);
}

void Grid::OnDestroy() {
    // The map is static and outlives the component. Left filled, it would make `Add` throw when
    // the next grid puts a part on one of the old cells.
    _parts = {};
    _load = false;
}

void Grid::Load() {
    _load = true;
    GridLoader(*GameManager::CurrentLevel).Run();
    // Each part was updated when it was placed, before its later neighbours stood, and
    // `UpdateNeighborStates` did nothing meanwhile. Now that all stand, each looks again.
    for (const GridMap::Entry& entry : _parts.Entries()) entry.part->UpdateState();
    _load = false;
    SaveGlobal();
}

float Grid::CellSize() {
    return _instance->cellSize;
}

Vec3 Grid::CellToWorld(Vec2i cell) {
    return {Vec2(cell) * CellSize(), 0};
}

Vec2i Grid::WorldToCell(Vec3 position) {
    return {RoundToInt(position.x / CellSize()), RoundToInt(position.y / CellSize())};
}

bool Grid::InZone(Vec2i cell) {
    const Vec2i columns = GameManager::CurrentLevel->MinMaxXZone();
    const Vec2i rows = GameManager::CurrentLevel->MinMaxYZone();
    return cell.x >= columns.x && cell.x < columns.y && cell.y >= rows.x && cell.y < rows.y;
}

bool Grid::PartPlaced() {
    return std::ranges::any_of(_parts.Entries(),
                               [](const GridMap::Entry& entry) { return !entry.part.As<ICompositePart>(); });
}

Ref<Part> Grid::PlacePartToCell(Vec2i cellPos, Ref<Part> partPref, bool merged) {
    const Ref<Part> part = Instantiate(partPref, {.parent = &_instance->Owner(), .position = CellToWorld(cellPos)});
    Registry(cellPos, part);
    part->UpdateState();
    OnAddPart(part, merged);
    return part;
}

void Grid::Registry(Vec2i position, Ref<Part> part) {
    _parts.Add(position, part);
    part->Init(position);
    // Saving during a rebuild would overwrite the list of cells with only the parts placed so far;
    // `Load` saves once at the end. A part without a type is not stored under its cell.
    if (_load || !part->type) return;
    SaveManager::Save(CellKey(position), part);
    SaveGlobal();
}

void Grid::UnRegistry(Vec2i position) {
    _parts.Remove(position);
    SaveManager::Save(CellKey(position), nullptr);
    SaveGlobal();
}

void Grid::Move(Vec2i prevPos, Vec2i newPos) {
    BeforeMoveEvent();
    const Ref<Part> part = _parts.Find(prevPos);
    // Removing first frees the slot that `Add` takes next, so the part keeps its place in the
    // saved order. It also lets a part move to the cell it is on; for the same reason the old key
    // is cleared before the new one is written.
    _parts.Remove(prevPos);
    _parts.Add(newPos, part);
    part->Init(newPos);
    SaveManager::Save(CellKey(prevPos), nullptr);
    if (part->type) SaveManager::Save(CellKey(newPos), part);
    SaveGlobal();
    AfterMoveEvent(prevPos, newPos);
}

void Grid::UpdateNeighborStates(Vec2i updatePos) {
    if (_load) return;
    for (const Vec2i& offset : Utils::DirectionConversion::Offsets) {
        if (const Ref<Part> neighbor = _parts.Find(updatePos + offset)) neighbor->UpdateState();
    }
}

std::string Grid::CellKey(Vec2i cell) {
    return fmt::format("Grid({}, {})Map{}", cell.x, cell.y, GameManager::CurrentMap);
}

std::string Grid::SaveKey() {
    return IndexKey(GameManager::CurrentMap);
}

std::string Grid::SaveKeyMainParts() {
    return LayoutKey(GameManager::CurrentMap);
}

void Grid::SaveGlobal() {
    std::vector<Vec2i> plainCells;
    GridLoader::Layout layout;
    for (const auto& [cell, part] : _parts.Entries()) {
        // Three cases: a plain part is listed by its cell, a composite one by its cell and
        // blueprint index, and a composite one outside the blueprint in neither list.
        const Ref<ICompositePart> composite = part.As<ICompositePart>();
        if (!composite) {
            plainCells.push_back(cell);
        } else if (composite->IdMainPart() != ICompositePart::kNotInBlueprint) {
            layout.push_back({cell, composite->IdMainPart()});
        }
    }
    // In blueprint order, so the stored layout does not depend on which slots the parts hold.
    std::ranges::stable_sort(layout, {}, &GridLoader::Place::Two);

    SaveHelper::Save(plainCells, SaveKey());
    Prefs::SetInt(kSavedLevelKey, GameManager::CurrentLevelID);
    Prefs::SetInt(kSavedMapKey, GameManager::CurrentMap);
    SaveHelper::Save(layout, SaveKeyMainParts());
    OnUpdateState();
}

bool Grid::SavedForCurrentLevel() {
    return Prefs::GetInt(kSavedLevelKey, -1) == GameManager::CurrentLevelID &&
           Prefs::GetInt(kSavedMapKey, -1) == GameManager::CurrentMap;
}

void Grid::DeleteSave() {
    // The parts under their `CellKey` stay stored, but the loader finds them only through the list
    // of cells, which goes here.
    Prefs::DeleteKey(IndexKey(0));
    Prefs::DeleteKey(LayoutKey(0));
}

void Grid::DeleteGridSave() {
    // Without these the next load takes the blueprint's own layout. The list of the player's cells
    // is untouched.
    Prefs::DeleteKey(kSavedLevelKey);
    Prefs::DeleteKey(kSavedMapKey);
}

} // namespace Game
