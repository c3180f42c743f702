/*
 * Counts the holders of the input block and raises `BlockEvent` only when the count leaves zero or
 * returns to it; `BlockDisabler` answers by switching its components.
 */
#include "screens/popups/block_interactable.h"

namespace Game {

void BlockInteractable::AddBlock() {
    if (++_blockCount == 1) BlockEvent(true);
}

void BlockInteractable::RemoveBlock() {
    if (_blockCount > 0 && --_blockCount == 0) BlockEvent(false);
}

Tween BlockDuring(Tween tween) {
    BlockInteractable::AddBlock();
    return tween.Finally(BlockInteractable::RemoveBlock);
}

void BlockDisabler::Describe(Table<BlockDisabler> table) {
    table.Field<&BlockDisabler::components>("components");
}

void BlockDisabler::OnCreate() {
    BlockInteractable::BlockEvent.Subscribe(this, &BlockDisabler::Apply);
    // The event reports changes only, so a block already held at creation must be applied here.
    Apply(BlockInteractable::Blocked());
}

void BlockDisabler::Apply(bool blocked) {
    for (const Ref<Component>& component : components) {
        if (component) component->SetEnabled(!blocked);
    }
}

} // namespace Game
