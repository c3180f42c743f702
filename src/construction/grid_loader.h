#pragma once

#include "construction/grid_map.h"
#include "foundation/save/save_helper.h"

namespace Game {

class Blueprint;
namespace LevelThings {
class Level;
}

/// One rebuild of the vehicle, from the save and the level's blueprint. After a restart the player's parts go back
/// to their cells; on a fresh start they go to the merge zone, and what does not fit there stays on the grid.
class GridLoader {
public:
    /// A cell, and the index of the blueprint entry that stands on it.
    using Place = Utils::SaveHelper::DataPair<Vec2i, int>;
    using Layout = std::vector<Place>;

    explicit GridLoader(const LevelThings::Level& level);
    void Run();

private:
    /// The template of each saved part, with the cell it stood on.
    using SavedParts = std::vector<GridMap::Entry>;

    static SavedParts ReadSavedParts();
    /// Places the parts that can be placed before the blueprint's, and gives the rest.
    static SavedParts HandBack(const SavedParts& saved, const Layout& layout);

    Layout ChooseLayout() const;
    Layout BlueprintLayout() const;
    void PlaceLoadedPart(const Place& place) const;

    void PlaceWaitingParts(const SavedParts& waiting) const;
    /// Moves `position`, a column and a row of the zone, on to the next free cell; false when there is none.
    bool FindFreeCell(Vec2i& position) const;

    const Blueprint& _blueprint;
    Vec2i _zoneCorner; ///< The bottom left cell.
};

} // namespace Game
