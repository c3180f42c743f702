#pragma once

#include "foundation/prelude.h"

namespace Game {

class MergeCell;
class Part;

/// The drag and drop of one part. Each step follows the pointer and decides what a drop would do there: split,
/// merge, move or go back. The release then does it.
class PartDrag {
public:
    explicit PartDrag(Part& part) : _part(part) {}

    bool IsActive() const { return _dragged; }

    /// `pointer` is in screen pixels.
    void Step(Vec2 pointer);
    void Release(Vec2 pointer);
    /// Ends the drag with the part back where it came from.
    void Cancel();

private:
    void Begin();
    void HoverSplitZone();
    void HoverMergeCell(const Ref<MergeCell>& cell);
    void CheckMerge(const Ref<MergeCell>& cell);
    void HoverBoard(Vec2i cell);

    void End();
    void Split();
    void Merge(const Ref<MergeCell>& cell);
    void DropInCell(const Ref<MergeCell>& cell);
    void DropOnBoard();
    void MoveToGridCell(Vec2i cell);
    void SitIn(const MergeCell& cell);
    /// Frees the merge cell or the grid cell that the part came from.
    void LeavePlace();

    Part& _part;
    bool _dragged = false;
    bool _canPlace = false, _canMerge = false, _canDeMerge = false;
    /// Why the last merge tried in this drag is refused: too few parts of the kind, or no higher level.
    bool _cantMergeCount = false, _maximumLevel = false;
};

} // namespace Game
