/*
 * Holds the parts in slots that are searched one by one for a cell. `Remove` empties a slot and
 * notes it as free instead of closing the gap, so the other entries keep their order and the noted
 * indices stay valid.
 */
#include "construction/grid_map.h"

namespace Game {

Ref<Part> GridMap::Find(Vec2i cell) const {
    const std::size_t slot = SlotOf(cell);
    return slot < _slots.size() ? _slots[slot]->part : Ref<Part>();
}

std::vector<GridMap::Entry> GridMap::Entries() const {
    std::vector<Entry> entries;
    for (const std::optional<Entry>& slot : _slots) {
        if (slot) entries.push_back(*slot);
    }
    return entries;
}

void GridMap::Add(Vec2i cell, Ref<Part> part) {
    // Keeps each cell in one slot at most, which `SlotOf` relies on when it stops at the first
    // match.
    if (Contains(cell)) throw std::invalid_argument(fmt::format("the cell ({}, {}) is taken", cell.x, cell.y));
    if (_freeSlots.empty()) {
        _slots.push_back(Entry{cell, part});
        return;
    }
    _slots[_freeSlots.back()] = Entry{cell, part};
    _freeSlots.pop_back();
}

void GridMap::Remove(Vec2i cell) {
    const std::size_t slot = SlotOf(cell);
    if (slot == _slots.size()) return;
    _slots[slot].reset();
    _freeSlots.push_back(slot);
}

std::size_t GridMap::SlotOf(Vec2i cell) const {
    const auto holdsCell = [cell](const std::optional<Entry>& slot) { return slot && slot->cell == cell; };
    // Gives `_slots.size()` when no slot holds the cell; callers test for that before they index.
    return static_cast<std::size_t>(std::ranges::find_if(_slots, holdsCell) - _slots.begin());
}

} // namespace Game
