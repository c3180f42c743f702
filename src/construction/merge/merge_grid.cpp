/*
 * Collects the ordinary merge cells below its object, restores their saved parts and serves other
 * code through static calls on the one Instance. New parts go through SpawnPartToCell, which
 * copies a template, registers the copy and then announces it. Without an Instance the cell list
 * is empty, so counts are 0 and searches find nothing.
 */
#include "construction/merge/merge_grid.h"

#include "construction/special/special_cell.h"
#include "engine/scene/templates.h"
#include "game/flow/game_manager.h"
#include "vehicle/parts/part.h"

namespace Game {
namespace {

constexpr int kExecutionOrder = -1;

bool IsFree(const Ref<MergeCell>& cell) {
    return !cell->Part();
}

} // namespace

void MergeGrid::Describe(Table<MergeGrid> table) {
    table.Order(kExecutionOrder);
    table.Field<&MergeGrid::partSize>("partSize");
}

void MergeGrid::OnCreate() {
    Instance = this;
    _cells = Owner().GetAllInChildren<MergeCell>(Inactive::Include);
    // Special cells go out before the numbering, since an id is a position in this list and part
    // of the save key. A change in the order of cells changes which saved part each one loads.
    std::erase_if(_cells, [](const Ref<MergeCell>& cell) { return IsA<SpecialCell>(*cell); });
    for (int id = 0; id < std::ssize(_cells); ++id) _cells[id]->Load(id);
    GameManager::OnGameStart.Subscribe(this, [this] { Owner().Parent()->SetActive(false); });
}

const std::vector<Ref<MergeCell>>& MergeGrid::Cells() {
    static const std::vector<Ref<MergeCell>> kNone;
    return Instance ? Instance->_cells : kNone;
}

int MergeGrid::FreeCount() {
    return static_cast<int>(std::ranges::count_if(Cells(), IsFree));
}

Ref<Part> MergeGrid::FindPartByType(const Shared<PartType>& partType) {
    for (const Ref<MergeCell>& cell : Cells()) {
        if (cell->Part() && cell->Part()->type == partType) return cell->Part();
    }
    return {};
}

Ref<Part> MergeGrid::SpawnPart(Ref<Part> partPref) {
    const auto cell = std::ranges::find_if(Cells(), IsFree);
    return cell == Cells().end() ? Ref<Part>() : SpawnPartToCell(partPref, *cell, false);
}

Ref<Part> MergeGrid::SpawnPartToCell(Ref<Part> partPref, Ref<MergeCell> cell, bool merged) {
    const Ref<Part> part = Instantiate(partPref, {.parent = &cell->Owner()});
    part->Owner().SetLocalPosition({});
    cell->Registry(part);
    part->SetCell(cell);
    part->UpdateState();
    // Raised last, so that listeners get a part that already sits in its cell.
    OnAddPart(part, merged);
    return part;
}

} // namespace Game
