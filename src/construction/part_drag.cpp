/*
 * Carries one part through a drag. Step moves it under the pointer and asks the split zone, a
 * merge cell or the board, in that order, what a drop would do; the answer stays in the flags
 * _canDeMerge, _canMerge and _canPlace. Release takes one last step, ends the drag and acts on
 * those flags, while Cancel clears _canPlace to send the part home. The part stays registered at
 * its old place until the drop moves it.
 */
#include "construction/part_drag.h"

#include "construction/grid.h"
#include "construction/merge/de_merge_cell.h"
#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "economy/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "foundation/sound_utils.h"
#include "game/flow/car.h"
#include "vehicle/data/part_type.h"
#include "vehicle/parts/part.h"

namespace Game {
namespace {

constexpr int kPartsFromSplit = 2;

/// The point of the vehicle's plane under a screen position.
Vec3 PointerInWorld(Vec2 pointer) {
    const Ref<Camera> camera = Camera::Main();
    // The third value is the distance from the camera to the plane z = 0: a camera at z = -10
    // gives 10.
    return camera->ScreenToWorldPoint({pointer, -camera->Owner().Position().z});
}

} // namespace

void PartDrag::Step(Vec2 pointer) {
    if (!_dragged) Begin();
    _dragged = true;
    Part::DraggedPart = &_part;
    _part.SetCollidersEnabled(false);
    _part.Owner().SetPosition(PointerInWorld(pointer));

    // Only the split zone sets this again, so moving off the zone withdraws the split.
    _canDeMerge = false;
    if (DeMergeCell::Active) {
        HoverSplitZone();
    } else if (_part.canPlaceToMerge && MergeCell::SelectedCell) {
        HoverMergeCell(MergeCell::SelectedCell);
    } else {
        HoverBoard(Grid::WorldToCell(_part.Owner().Position()));
    }
}

void PartDrag::Begin() {
    Utils::SoundUtils::Play(SoundManager::Instance->DragClip, _part.Owner().Position());
    if (_part.PlacedOnGrid()) {
        // Both are set before the neighbours update, so that code run by the update already finds
        // the part dragged.
        _dragged = true;
        Part::DraggedPart = &_part;
        Grid::UpdateNeighborStates(_part.CellPosition());
    }
    Part::DragState(true, &_part);
}

void PartDrag::HoverSplitZone() {
    // A part on the grid needs two free cells. A part in the merge zone still fills its cell while
    // FreeCount counts, but gives it up in Split, so one more is enough.
    const int cellsNeeded = _part.PlacedOnGrid() ? kPartsFromSplit : kPartsFromSplit - 1;
    _canDeMerge = _part.Level > 0 && MergeGrid::FreeCount() >= cellsNeeded;
    _canPlace = _canDeMerge;
    _canMerge = false;
    _part.Highlight(_canDeMerge);
    // Makes HoverBoard decide afresh when the pointer comes back to the same board cell. Otherwise
    // its early return would keep the _canPlace that was set here.
    _part._prevCheckPosCell = Part::kOffGrid;
}

void PartDrag::HoverMergeCell(const Ref<MergeCell>& cell) {
    CheckMerge(cell);
    // A part with a home cell fits only there, any other part in any empty cell. The cell it came
    // from is accepted too, although it still holds the part.
    const bool fits = _part._myCell ? cell == _part._myCell : !cell->Part();
    _canPlace = _canMerge || cell == _part._currentCell || fits;
    _part.Highlight(_canPlace);
    _part._prevCheckPosCell = Part::kOffGrid;
}

void PartDrag::CheckMerge(const Ref<MergeCell>& cell) {
    const Shared<PartType>& type = _part.type;
    const Ref<Part> other = cell->Part();
    const bool twins =
        type && other && cell != _part._currentCell && other->type == type && other->Level == _part.Level;

    // Levels count from 0. With three entries in PartLevels, two parts of level 2 are refused
    // because 2 + 1 reaches 3, while two of level 1 can make level 2.
    _maximumLevel = twins && _part.Level + 1 >= std::ssize(type->PartLevels);
    const bool mergeable = twins && !_maximumLevel && !_part._myCell;
    // A merge turns two parts into one, so the count must be above the minimum beforehand. With a
    // minimum of 3, a count of 3 is refused and 4 is accepted; a minimum of 0 sets no limit.
    _cantMergeCount = mergeable && type->MinPartCount != 0 && Part::CountOf(type) <= type->MinPartCount;
    _canMerge = mergeable && !_cantMergeCount;
}

void PartDrag::HoverBoard(Vec2i cell) {
    _canMerge = false;
    if (cell == _part._prevCheckPosCell) return;
    _part._prevCheckPosCell = cell;
    // The part's own cell is tested first, since the grid still lists the part there and would
    // report the cell as taken.
    _canPlace = cell == _part.CellPosition() || (Grid::InZone(cell) && !Grid::Parts().Contains(cell));
    _part.UpdateState();
    _part.Highlight(_canPlace);
}

void PartDrag::Release(Vec2 pointer) {
    Step(pointer);
    End();
    // Reading clears the flag, so the refusal is announced once and does not carry into the next
    // drag.
    if (std::exchange(_cantMergeCount, false)) Part::OnCantMerge(_part.type);
    if (std::exchange(_maximumLevel, false)) Part::MaxLevelCantMerge(_part.type);

    const Ref<MergeCell> cell = MergeCell::SelectedCell;
    if (_canDeMerge) return Split();
    if (_canMerge) {
        Merge(cell);
    } else if (_canPlace && _part.canPlaceToMerge && cell) {
        DropInCell(cell);
    } else {
        DropOnBoard();
    }
    Part::EndDragState(&_part);
}

void PartDrag::Cancel() {
    End();
    // DropOnBoard reads this as a refused drop and returns the part to its merge cell or grid
    // cell.
    _canPlace = false;
    DropOnBoard();
    Part::EndDragState(&_part);
}

void PartDrag::End() {
    Utils::SoundUtils::Play(SoundManager::Instance->DropClip, _part.Owner().Position());
    _dragged = false;
    Part::DraggedPart = nullptr;
    Part::DragState(false, &_part);
    _part.SetCollidersEnabled(true);
}

void PartDrag::Split() {
    _part._orientation = Utils::IndexDirection::Up;
    // Frees the old cell before the halves look for room, which HoverSplitZone relied on when it
    // asked for only one free cell.
    LeavePlace();
    _part.Owner().Destroy();

    const Ref<Part> half = _part.type->PartLevels[_part.Level - 1];
    const Ref<Part> first = MergeGrid::SpawnPart(half);
    const Ref<Part> second = MergeGrid::SpawnPart(half);
    Part::AfterDeMerge(first, second);
}

void PartDrag::Merge(const Ref<MergeCell>& cell) {
    // Comes before the assignments below, because LeavePlace reads the old cell and position to
    // know what to free.
    LeavePlace();
    _part._cellPosition = Part::kOffGrid;
    _part._orientation = Utils::IndexDirection::Up;
    _part._currentCell = cell;
    _part.Owner().Destroy();
    cell->Part()->Owner().Destroy();

    const int level = _part.Level + 1;
    Part::OnMerge(_part.type, level);
    MergeGrid::SpawnPartToCell(_part.type->PartLevels[level], cell, true);
}

void PartDrag::DropInCell(const Ref<MergeCell>& cell) {
    SitIn(*cell);
    // An occupied cell here is the one the part came from, so sitting back in it is enough and no
    // registration changes.
    if (!cell->Part()) {
        if (_part._currentCell) _part._currentCell->Registry(nullptr);
        _part._currentCell = cell;
        cell->Registry(&_part);
        if (_part.PlacedOnGrid()) Grid::UnRegistry(_part.CellPosition());
        _part.PlaceInMergeZone();
    }
    _part.UpdateState();
}

void PartDrag::DropOnBoard() {
    if (!_canPlace && _part._currentCell) return SitIn(*_part._currentCell);

    // After an accepted hover, _prevCheckPosCell is the board cell under the pointer. A refused
    // part from the grid gets its own cell as the target, so nothing moves in the grid.
    const Vec2i target = _canPlace ? _part._prevCheckPosCell : _part.CellPosition();
    _part.Owner().SetPosition(Grid::CellToWorld(target));
    _part.Highlight(true);
    if (target != _part.CellPosition()) MoveToGridCell(target);
    _part._prevCheckPosCell = _part.CellPosition();
    _part.UpdateState();
    Grid::UpdateNeighborStates(_part.CellPosition());
}

void PartDrag::MoveToGridCell(Vec2i cell) {
    if (_part.PlacedOnGrid()) {
        Grid::Move(_part.CellPosition(), cell);
        _part.PlaceToGridEvent(cell);
        return;
    }
    Grid::Registry(cell, &_part);
    // A part that is not on the grid comes from a merge cell, so _currentCell is set here.
    _part._currentCell->Registry(nullptr);
    _part._currentCell = nullptr;
    _part.Owner().SetParent(&Car::Instance->Owner());
}

void PartDrag::SitIn(const MergeCell& cell) {
    _part.Owner().SetParent(&cell.Owner());
    _part.Owner().SetLocalPosition({});
    _part.Highlight(true);
}

void PartDrag::LeavePlace() {
    if (_part._currentCell) {
        _part._currentCell->Registry(nullptr);
    } else {
        Grid::UnRegistry(_part.CellPosition());
    }
}

} // namespace Game
