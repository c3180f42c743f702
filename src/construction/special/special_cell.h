#pragma once

#include "construction/merge/merge_cell.h"

namespace Game {

class MainPartType;

/// The home of one special part, which goes from here to the grid and back and nowhere else. The cell is hidden until
/// the part is unlocked. On another level than the one it was last used on, the part waits here again.
class SpecialCell final : public MergeCell {
public:
    static void Describe(Table<SpecialCell> table);

    /// Selects the cell only for a dragged part of its own class.
    void OnPointerMove(const PointerData& pointer) override;

private:
    void OnCreate() override;
    void OnLevelLoaded();
    void Save() override;
    void SavePos(Vec2i cell);

    /// The grid cell that the part was left on in this level, when it can go back there.
    std::optional<Vec2i> SavedGridCell() const;
    std::string Key(std::string_view prefix, std::string_view suffix = {}) const;

    Shared<MainPartType> type;
    Ref<SceneObject> icon;        ///< Shown while the part stands on the grid.
    Ref<SceneObject> iconForShop; ///< Hidden once the part is owned.

    const TypeInfo* _partType = nullptr;
};

} // namespace Game
