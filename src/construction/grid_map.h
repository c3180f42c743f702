#pragma once

#include "foundation/prelude.h"

namespace Game {

class Part;

/// Which part stands on which cell. A new entry takes the most recently freed slot, else a new one at the end. The
/// order of the slots reaches the save, and so decides in which order the next level hands the parts back.
class GridMap {
public:
    struct Entry {
        Vec2i cell;
        Ref<Part> part;
    };

    /// Empty when no part stands there.
    Ref<Part> Find(Vec2i cell) const;
    bool Contains(Vec2i cell) const { return SlotOf(cell) < _slots.size(); }
    /// A copy, in slot order.
    std::vector<Entry> Entries() const;

    /// Throws when the cell is taken.
    void Add(Vec2i cell, Ref<Part> part);
    /// An empty cell is no error.
    void Remove(Vec2i cell);

private:
    std::size_t SlotOf(Vec2i cell) const;

    std::vector<std::optional<Entry>> _slots;
    std::vector<std::size_t> _freeSlots;
};

} // namespace Game
