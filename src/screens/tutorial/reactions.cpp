/*
 * Connects event lists with the tutorial and the parts, in both directions. `ArrowController` and
 * `BlockAllParts` expose methods that pass straight on to the shared `TutorialHand` and to `Part`,
 * while the two message components subscribe to the merge refusals of `Part` and invoke their own
 * `OnShow`.
 */
#include "screens/tutorial/reactions.h"

#include "screens/tutorial/tutorial_hand.h"
#include "vehicle/parts/part.h"

namespace Game {

void ArrowController::Describe(Table<ArrowController> table) {
    table.Field<&ArrowController::target>("target");
    table.Field<&ArrowController::targetTwo>("targetTwo");
    table.Field<&ArrowController::animateClick>("animateClick");
    // Both overloads are registered under one name, and `Overload` picks the member by its
    // parameters; the one without any uses the configured `target`.
    table.Method<Overload<>(&ArrowController::Show)>("Show");
    table.Method<Overload<Ref<SceneObject>>(&ArrowController::Show)>("Show");
    table.Method<&ArrowController::Move>("Move");
    table.Method<&ArrowController::Hide>("Hide");
}

void ArrowController::Show(Ref<SceneObject> otherTarget) {
    TutorialHand::Instance->Show(otherTarget, animateClick);
}

void ArrowController::Move() {
    TutorialHand::Instance->ShowMove(target, targetTwo);
}

void ArrowController::Hide() {
    TutorialHand::Instance->Hide();
}

void BlockAllParts::Describe(Table<BlockAllParts> table) {
    table.Method<&BlockAllParts::Block>("Block");
}

void BlockAllParts::Block(bool block) {
    Part::SetBlock(block);
}

void CantMergeMessage::Describe(Table<CantMergeMessage> table) {
    table.Field<&CantMergeMessage::OnShow>("OnShow");
}

void CantMergeMessage::OnCreate() {
    // The refused part type is ignored, so `OnShow` runs alike for all of them.
    Part::OnCantMerge.Subscribe(this, [this](const Shared<PartType>&) { OnShow.Invoke(); });
}

void MaxLevelMessage::Describe(Table<MaxLevelMessage> table) {
    table.Field<&MaxLevelMessage::OnShow>("OnShow");
}

void MaxLevelMessage::OnCreate() {
    Part::MaxLevelCantMerge.Subscribe(this, [this](const Shared<PartType>&) { OnShow.Invoke(); });
}

} // namespace Game
