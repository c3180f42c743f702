#pragma once

#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"

namespace Game {

class Part;

/// A rectangle of the merge zone that holds one waiting part, and saves it for the current world.
class MergeCell : public Component, public IHoverHandler {
public:
    /// Empty when the cell is free.
    Ref<Game::Part> Part() const { return _part; }
    /// The cell's index in the merge zone.
    int Id() const { return _id; }

    /// Records that `part`, which may be none, now waits here.
    void Registry(Ref<Game::Part> part);
    /// Brings back the part that was saved for the cell `id`.
    void Load(int id);

    void OnPointerMove(const PointerData& /*pointer*/) override { SelectedCell = this; }
    void OnPointerExit(const PointerData& /*pointer*/) override { SelectedCell = nullptr; }

    static inline Ref<MergeCell> SelectedCell; ///< The cell under the pointer.
    static inline Event<> OnUpdateState;       ///< Some cell's content changed.

private:
    virtual void Save();
    std::string SaveKey() const;

    Ref<Game::Part> _part;
    int _id = 0;
};

} // namespace Game
