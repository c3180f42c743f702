/*
 * Turns drags, splits and purchases on the build screen into events that hold the action and the
 * state before and after it. The start of a drag saves the part's id, its place and both
 * snapshots. A drop picks the event from the saved origin and the new place, a split from the
 * origin alone. `Report` then pairs the saved snapshots with fresh ones, so the drop and split
 * handlers rely on the start handler having run first. The shield event carries no snapshots.
 */
#include "telemetry/construct_anal.h"

#include "construction/grid.h"
#include "construction/merge/merge_grid.h"
#include "construction/special/special_cell.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "screens/build/buy_part.h"
#include "screens/build/money_reward.h"
#include "telemetry/anal_events_manager.h"
#include "telemetry/anal_utils.h"
#include "vehicle/data/blueprint.h"
#include "vehicle/data/main_part_type.h"
#include "vehicle/data/part_type.h"
#include "vehicle/parts/part.h"

namespace Game {
namespace {

using CorvunaSDK::Properties;

constexpr int kInventoryColumns = 4, kInventoryRows = 2;

// Cells are numbered along the rows: id 5 is column 1 of row 1.
Vec2i InventoryPosition(int cellId) {
    return {cellId % kInventoryColumns, cellId / kInventoryColumns};
}

Vec2i InventoryPosition(const Part& part) {
    return InventoryPosition(part.MergeCell()->Id());
}

Vec2i GridPosition(const Part& part) {
    return part.CellPosition() + ConstructAnal::Offset();
}

// The names follow the order of `Reason`, and a value beyond the four makes `at` throw.
const char* NameOf(ConstructAnal::Reason reason) {
    constexpr std::array kNames{"coins", "reward", "ticket", "free"};
    return kNames.at(static_cast<std::size_t>(reason));
}

/// A named place of a move; "from" is sent as "x_from" and "y_from".
struct Place {
    std::string_view name;
    Vec2i position;
};

Properties WithPlaces(Properties move, std::initializer_list<Place> places) {
    for (const auto& [name, position] : places) {
        move.Set(fmt::format("x_{}", name), position.x);
        move.Set(fmt::format("y_{}", name), position.y);
    }
    return move;
}

// The verb is the key and the part's id its value, so the action needs no separate key for the
// object.
Properties Move(const char* verb, Ref<Part> part, std::initializer_list<Place> places) {
    return WithPlaces({{verb, ConstructAnal::GetPartId(part)}}, places);
}

} // namespace

int ConstructAnal::GetPartId(Ref<Part> part) {
    if (!part) return 0;
    const int direction = static_cast<int>(part->GetOrientation()) + 1;
    // Subtracting keeps the direction as the last digit of a negative number: id -3 facing right
    // gives -30 - 2 = -32.
    if (part->MainType()) return part->MainType()->ID * 10 - direction;
    const int chain = part->type ? part->type->ID : 0;
    // Chain 2 at `Level` 0 facing up gives (200 + 0 + 1) * 10 + 1 = 2011. `Level` has to stay
    // below 99, or the sum runs into the digits of the chain. A part without a type counts as
    // chain 0.
    return (chain * 100 + part->Level + 1) * 10 + direction;
}

ConstructAnal::Snapshot ConstructAnal::PartsToInts(const GridMap& parts) {
    const Blueprint& blueprint = *GameManager::CurrentLevel->Blueprint;
    const Vec2i offset = Offset();
    Snapshot snapshot(blueprint.Height, std::vector<int>(blueprint.Width));
    for (int row = 0; row < blueprint.Height; ++row) {
        for (int column = 0; column < blueprint.Width; ++column) {
            // The offset is taken off again to get from snapshot to grid: with an offset of 2,
            // column 0 is looked up as cell -2. A cell without a part is written as 0.
            snapshot[row][column] = GetPartId(parts.Find(Vec2i(column, row) - offset));
        }
    }
    return snapshot;
}

ConstructAnal::Snapshot ConstructAnal::InventoryToInts(const std::vector<Ref<MergeCell>>& cells) {
    Snapshot snapshot(kInventoryRows, std::vector<int>(kInventoryColumns));
    // The index in `cells` serves as the cell id, so a snapshot agrees with the places of a move
    // only while the cells are stored in id order. Cells beyond the eighth are left out, and
    // places without a cell stay 0.
    for (int id = 0; id < std::ssize(cells) && id < kInventoryRows * kInventoryColumns; ++id) {
        const Vec2i position = InventoryPosition(id);
        snapshot[position.y][position.x] = GetPartId(cells[id]->Part());
    }
    return snapshot;
}

Vec2i ConstructAnal::Offset() {
    const LevelThings::Level& level = *GameManager::CurrentLevel;
    // Both coordinates come from the `y` of their zone. A zone with `y` 3 gives an offset of 2,
    // which puts cell -2 in column 0 and cell 2 in column 4.
    return {level.MinMaxXZone().y - 1, level.MinMaxYZone().y - 1};
}

void ConstructAnal::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    Part::DragState.Subscribe(this, &ConstructAnal::PartOnDragState);
    Part::EndDragState.Subscribe(this, &ConstructAnal::PartOnEndDragState);
    Part::AfterDeMerge.Subscribe(this, &ConstructAnal::PartOnAfterDeMerge);
    BuyPart::BeforeBuyPartEvent.Subscribe(this, &ConstructAnal::OnBeforeBuyPart);
    BuyPart::BuyPartEvent.Subscribe(this, &ConstructAnal::OnBuyPart);
    MoneyReward::UsedShield.Subscribe(this, OnUseChit);
}

void ConstructAnal::PartOnDragState(bool dragging, Ref<Part> part) {
    if (!dragging) return;
    // Everything is saved before the part moves. The id is needed too, because a split reports the
    // part as it was when picked up.
    _partIdDragged = GetPartId(part);
    _beforeChangeInventory = InventoryToInts(MergeGrid::Cells());
    _beforeChange = PartsToInts(Grid::Parts());
    _fromGrid = part->CellPosition() != Part::kOffGrid;
    // Grid and inventory places are counted differently, so `_oldPos` can be read only together
    // with `_fromGrid`.
    _oldPos = _fromGrid ? GridPosition(*part) : InventoryPosition(*part);
}

void ConstructAnal::PartOnEndDragState(Ref<Part> part) const {
    // Off the grid the part's place comes from its merge cell, which must therefore be set by now.
    if (part->CellPosition() == Part::kOffGrid) return ReportMergeZoneDrop(part);
    ReportGridDrop(part);
}

void ConstructAnal::ReportGridDrop(Ref<Part> part) const {
    const Vec2i to = GridPosition(*part);
    if (_fromGrid) {
        Report("move_inside_c", Move("object_moved", part, {{"from", _oldPos}, {"to", to}}), {Zone::Constructor});
    } else if (part->MainType()) {
        // A part with a main type that comes from off the grid is sent without its origin, and the
        // inventory is left out of the snapshots.
        Report("move_special_to_c", Move("object_placed", part, {{"to", to}}), {Zone::Constructor});
    } else {
        Report("move_from_i_to_c", Move("object_moved", part, {{"inventory_from", _oldPos}, {"constructor_to", to}}),
               {Zone::Constructor, Zone::Inventory});
    }
}

void ConstructAnal::ReportMergeZoneDrop(Ref<Part> part) const {
    const Vec2i to = InventoryPosition(*part);
    // This test has to precede the plain `_fromGrid` one, which would otherwise report a return to
    // a special cell as a move into the inventory. A part with a main type that neither left nor
    // reached the grid sends nothing.
    if (_fromGrid && part->MergeCell().As<SpecialCell>()) {
        Report("remove_special_from_c", Move("object_removed", part, {{"from", _oldPos}}), {Zone::Constructor});
    } else if (_fromGrid) {
        Report("move_from_c_to_i", Move("object_moved", part, {{"constructor_from", _oldPos}, {"inventory_to", to}}),
               {Zone::Constructor, Zone::Inventory});
    } else if (!part->MainType()) {
        Report("move_inside_i", Move("object_moved", part, {{"from", _oldPos}, {"to", to}}), {Zone::Inventory});
    }
}

void ConstructAnal::PartOnAfterDeMerge(Ref<Part> first, Ref<Part> second) const {
    // "object" is the id from before the split, "sep_to" that of the first half. Both halves must
    // already lie in merge cells, as their places are read from there.
    const Properties split =
        WithPlaces({{"object", _partIdDragged}, {"sep_to", GetPartId(first)}},
                   {{"from", _oldPos}, {"to_one", InventoryPosition(*first)}, {"to_two", InventoryPosition(*second)}});
    if (_fromGrid) return Report("separate_c", split, {Zone::Inventory, Zone::Constructor});
    Report("separate_i", split, {Zone::Inventory});
}

void ConstructAnal::OnBeforeBuyPart() {
    // Has to run before the new part lands in its cell, or the states before and after would be
    // equal. The grid is not saved, because `OnBuyPart` reports the inventory alone.
    _beforeChangeInventory = InventoryToInts(MergeGrid::Cells());
}

void ConstructAnal::OnBuyPart(Reason reason, Ref<Part> part) const {
    Properties purchase = Move("object_buyed", part, {{"inventory_to", InventoryPosition(*part)}});
    purchase.Set("rewarded", NameOf(reason));
    Report("soft_buy", purchase, {Zone::Inventory});
}

void ConstructAnal::OnUseChit(Reason reason) {
    AnalEventsManager::SendEvent("get", AnalUtils::Stamped({{"object", "shield"}, {"reason", NameOf(reason)}}));
}

void ConstructAnal::Report(const std::string& evt, const Properties& move, std::initializer_list<Zone> zones) const {
    Properties before, after;
    for (const Zone zone : zones) {
        if (zone == Zone::Constructor) {
            before.Set("constructor", _beforeChange);
            // The state after is read at this moment, so a handler may report only when the part
            // has settled in its new place.
            after.Set("constructor", PartsToInts(Grid::Parts()));
        } else {
            before.Set("inventory", _beforeChangeInventory);
            after.Set("inventory", InventoryToInts(MergeGrid::Cells()));
        }
    }
    AnalEventsManager::SendEvent(
        evt, AnalUtils::Stamped({{ParamsAction, move}, {StateBefore, before}, {StateAfter, after}}));
}

} // namespace Game
