/*
 * Guides the player through one drag: merging two parts, moving a part within the grid, or
 * bringing one from the merge zone. `StartTutor` finds the part and its destination, `Teach`
 * points the hand and restricts dragging to that part, and a part event leads to `Finish`, which
 * lifts the restriction and invokes the lesson's event list. `Finish` leaves the hand as it is, so
 * `Hide` is offered separately.
 */
#include "screens/tutorial/lessons.h"

#include "construction/grid.h"
#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "screens/tutorial/tutorial_hand.h"
#include "vehicle/data/part_type.h"
#include "vehicle/parts/part.h"

namespace Game {

void Lesson::Describe(Table<Lesson> table) {
    table.Method<&Lesson::StartTutor>("StartTutor");
    table.Method<&Lesson::Hide>("Hide");
}

void Lesson::Hide() {
    TutorialHand::Instance->Hide();
}

void Lesson::Teach(Ref<Part> part, Ref<SceneObject> destination) {
    TutorialHand::Instance->ShowMove(&part->Owner(), destination);
    Part::SetCanMovePart(part);
}

void Lesson::TeachMove(Ref<Part> part, Vec2i cell) {
    if (!part || !Grid::InZone(cell) || Grid::Parts().Contains(cell)) return Finish();
    // The hand points at scene objects, and the goal cell holds no part to point at, so a child
    // object is placed there to mark it.
    const Ref<SceneObject> target = SceneObject::Create("Target", &Owner());
    target->SetPosition(Grid::CellToWorld(cell));
    Teach(part, target);
    part->OnEndUpdateState.Subscribe(this, [this, part, cell] {
        // The part's state may also update elsewhere; a drop in another cell leaves the lesson
        // running.
        if (part->CellPosition() != cell) return;
        part->OnEndUpdateState.Unsubscribe(this);
        Finish();
    });
}

void MergeTutor::Describe(Table<MergeTutor> table) {
    Lesson::Describe(table);
    table.Required<&MergeTutor::partType>("partType");
    table.Field<&MergeTutor::OnEndTutor>("OnEndTutor");
}

void MergeTutor::StartTutor() {
    std::vector<Ref<Part>> parts;
    for (const Ref<MergeCell>& cell : MergeGrid::Cells()) {
        if (cell->Part() && cell->Part()->type == partType) parts.push_back(cell->Part());
    }
    if (parts.size() < 2) return Finish();
    _level = parts[0]->Level;
    // With three entries in `PartLevels`, level 1 can still rise to 2, but level 2 is the last.
    // Merging turns two parts into one, so there must be more than `MinPartCount` of them.
    const bool canMerge = parts[1]->Level == _level && _level + 1 < std::ssize(partType->PartLevels) &&
                          Part::CountOf(partType) > partType->MinPartCount;
    if (!canMerge) return Finish();
    Teach(parts[0], &parts[1]->Owner());
    MergeGrid::OnAddPart.Subscribe(this, &MergeTutor::OnAddPart);
}

void MergeTutor::OnAddPart(Ref<Part> part, bool /*merged*/) {
    // A pair at level 0 is done when a level 1 part of the same type is added.
    if (part->type == partType && part->Level == _level + 1) Finish();
}

void MergeTutor::Finish() {
    // Also reached straight from `StartTutor`, before anything was subscribed, when the merge
    // cannot be taught.
    MergeGrid::OnAddPart.Unsubscribe(this);
    Part::SetCanMovePart(nullptr);
    OnEndTutor.Invoke();
}

void MoveGridPartTutor::Describe(Table<MoveGridPartTutor> table) {
    Lesson::Describe(table);
    table.Required<&MoveGridPartTutor::partCell>("partCell");
    table.Required<&MoveGridPartTutor::targetCell>("targetCell");
    table.Field<&MoveGridPartTutor::OnEndTutor>("OnEndTutor");
}

void MoveGridPartTutor::StartTutor() {
    TeachMove(Grid::Parts().Find(partCell), targetCell);
}

void MoveGridPartTutor::Finish() {
    Part::SetCanMovePart(nullptr);
    OnEndTutor.Invoke();
}

void MovePartTutor::Describe(Table<MovePartTutor> table) {
    Lesson::Describe(table);
    table.Required<&MovePartTutor::partType>("partType");
    table.Required<&MovePartTutor::targetPos>("targetPos");
    table.Field<&MovePartTutor::OnEndMove>("OnEndMove");
}

void MovePartTutor::StartTutor() {
    TeachMove(MergeGrid::FindPartByType(partType), targetPos);
}

void MovePartTutor::Finish() {
    OnEndMove.Invoke();
    Part::SetCanMovePart(nullptr);
}

} // namespace Game
