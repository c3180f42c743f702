/*
 * Puts an unlocked special part into the level once it has loaded, either on the grid cell where
 * it was left or in this home cell, and keeps its whereabouts in Prefs. Save replaces the base
 * version: each Registry call stores whether the part is out, not the part itself. Later grid
 * moves arrive through PlaceToGridEvent.
 */
#include "construction/special/special_cell.h"

#include "construction/grid.h"
#include "construction/merge/merge_grid.h"
#include "construction/special/special_save_ui.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "vehicle/data/main_part_type.h"
#include "vehicle/parts/part.h"

namespace Game {

using Platform::Prefs;

namespace {

constexpr std::string_view kUsed = "UsedSpecial";
constexpr std::string_view kPosition = "SpecialPos";
constexpr std::string_view kSavedLevel = "SavedLevelSpecial";

} // namespace

void SpecialCell::Describe(Table<SpecialCell> table) {
    table.Field<&SpecialCell::type>("type");
    table.Required<&SpecialCell::icon>("icon");
    table.Field<&SpecialCell::iconForShop>("iconForShop");
}

void SpecialCell::OnCreate() {
    if (!type) return;
    if (!SpecialSaveUI::IsUnlocked(*type)) {
        Owner().SetActive(false);
        return;
    }
    if (iconForShop) iconForShop->SetActive(false);
    GameManager::OnLevelLoaded.Subscribe(this, &SpecialCell::OnLevelLoaded);
}

void SpecialCell::OnLevelLoaded() {
    // One load is enough; a second would spawn the part again.
    GameManager::OnLevelLoaded.Unsubscribe(this);
    const Ref<Game::Part> prefab = type->OverrideDefaultPrefab;
    _partType = &prefab->Type();

    const std::optional<Vec2i> gridCell = SavedGridCell();
    Ref<Game::Part> part;
    if (gridCell) {
        part = Grid::PlacePartToCell(*gridCell, prefab, false);
        part->SetSpecialCell(this);
        icon->SetActive(true);
    } else {
        // Registry calls Save on the way, which hides the icon and stores the part as not in use.
        part = MergeGrid::SpawnPartToCell(prefab, this, false);
    }

    part.As<ICompositePart>()->Initialize(ICompositePart::kNotInBlueprint, nullptr, nullptr, false);
    part->SetMainType(type);
    part->PlaceToGridEvent.Subscribe(this, &SpecialCell::SavePos);
    if (gridCell) Grid::SaveGlobal();
    // Written only after SavedGridCell has compared the old value. Written earlier, it would make
    // a position from another level look current.
    Prefs::SetInt(Key(kSavedLevel), GameManager::CurrentLevelID);
}

std::optional<Vec2i> SpecialCell::SavedGridCell() const {
    // A part left out on level 4 fails this test on level 5 and starts at home.
    if (Prefs::GetInt(Key(kUsed)) != 1 || Prefs::GetInt(Key(kSavedLevel)) != GameManager::CurrentLevelID) return {};
    const Vec2i cell{Prefs::GetInt(Key(kPosition, "X")), Prefs::GetInt(Key(kPosition, "Y"))};
    if (!Grid::InZone(cell) || Grid::Parts().Contains(cell)) return {};
    return cell;
}

void SpecialCell::OnPointerMove(const PointerData& pointer) {
    const Ref<Game::Part> dragged = Game::Part::DraggedPart;
    // _partType is null until the level has loaded, so no dragged part matches before then.
    if (dragged && &dragged->Type() == _partType) MergeCell::OnPointerMove(pointer);
}

void SpecialCell::Save() {
    const bool inUse = !Part();
    icon->SetActive(inUse);
    Prefs::SetInt(Key(kUsed), inUse ? 1 : 0);
}

void SpecialCell::SavePos(Vec2i cell) {
    Prefs::SetInt(Key(kPosition, "X"), cell.x);
    Prefs::SetInt(Key(kPosition, "Y"), cell.y);
}

std::string SpecialCell::Key(std::string_view prefix, std::string_view suffix) const {
    return fmt::format("{}{}{}", prefix, type->Name(), suffix);
}

} // namespace Game
