#pragma once

#include "foundation/prelude.h"
#include "sdk/core/values/value.h"

namespace Game {

class GridMap;
class MergeCell;
class Part;

/// Reports the moves that the player makes while building, each with the state before and after it. Its static
/// functions say how parts and their places are written in all events.
class ConstructAnal : public Component {
public:
    /// How a part or a shield was paid for.
    enum class Reason { Coins, Reward, Ticket, Free };
    /// Rows of part ids.
    using Snapshot = std::vector<std::vector<int>>;

    static constexpr const char* ParamsAction = "pa";
    static constexpr const char* StateBefore = "sb";
    static constexpr const char* StateAfter = "sa";

    static Reason RewardReason(bool byTicket) { return byTicket ? Reason::Ticket : Reason::Reward; }

    /// 0 for no part. The last digit is the direction, 1 to 4 for up, right, down and left. What stands before it is
    /// the negative id of a blueprint entry, or else 100 times the id of the chain plus the merge level counted from 1.
    static int GetPartId(Ref<Part> part);
    /// The current blueprint's rectangle, lowest row first.
    static Snapshot PartsToInts(const GridMap& parts);
    /// Two rows of four.
    static Snapshot InventoryToInts(const std::vector<Ref<MergeCell>>& cells);
    /// Added to a grid cell, gives its column and row in the snapshot.
    static Vec2i Offset();

private:
    void OnCreate() override;

    void PartOnDragState(bool dragging, Ref<Part> part);
    void PartOnEndDragState(Ref<Part> part) const;
    void ReportGridDrop(Ref<Part> part) const;
    void ReportMergeZoneDrop(Ref<Part> part) const;
    void PartOnAfterDeMerge(Ref<Part> first, Ref<Part> second) const;
    void OnBeforeBuyPart();
    void OnBuyPart(Reason reason, Ref<Part> part) const;
    static void OnUseChit(Reason reason);

    enum class Zone { Constructor, Inventory };
    /// Sends `move` with the snapshots of `zones`, in that order.
    void Report(const std::string& evt, const CorvunaSDK::Properties& move, std::initializer_list<Zone> zones) const;

    // As of the start of the current drag.
    Snapshot _beforeChange;
    Snapshot _beforeChangeInventory; ///< A purchase takes it anew.
    Vec2i _oldPos{0};
    bool _fromGrid = false;
    int _partIdDragged = 0;
};

} // namespace Game
