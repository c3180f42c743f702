#pragma once

#include "vehicle/parts/part.h"

namespace Game {

/// A part that hangs on a frame block, a box or the driver. Whichever way it is turned, what it hangs on ends up at
/// its own `Down` side.
class AttachedPart : public Part {
protected:
    bool CheckNeighborRule(const Part& neighbor) const override;
    void OnGameStart() override;

    /// Turns the part's bottom to its one neighbour; of two it prefers one at the side. More leave it as it is.
    void TurnToNeighbor();
    /// Turns the part about z until its own axis `reference` points at `neighbor`.
    void TurnAxisTo(const Part& neighbor, Vec2i reference);
    /// Takes the orientation for hanging on `neighbor`, without turning.
    void HangOn(const Part& neighbor);
    /// The first of `neighbors` that lies on the line along `axis`, else the last one.
    Ref<Part> PreferAlong(const Neighbors& neighbors, Vec2i axis) const;

    /// The part's up axis, reversed if it was built pointing back or down.
    Vec3 ForwardOrUp() const { return _inverse ? -Owner().Up() : Owner().Up(); }

    bool _connected = false; ///< It had something to hang on when the ride started.

private:
    Vec2i OffsetTo(const Part& neighbor) const { return neighbor.CellPosition() - DragCell(); }

    bool _inverse = false;
};

/// The ram. It acts through its shape and its weight alone.
class TaranPart : public AttachedPart, public ICompositePart {
private:
    void UpdateStateChild() override { TurnToNeighbor(); }
};

} // namespace Game
