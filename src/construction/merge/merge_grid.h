#pragma once

#include "foundation/prelude.h"

namespace Game {

class MergeCell;
class Part;
class PartType;

/// The merge zone: the cells below it, in which bought, split and handed-back parts wait. When the ride starts it
/// switches its parent object off.
class MergeGrid : public Component {
public:
    static void Describe(Table<MergeGrid> table);

    /// In id order, without the special cells.
    static const std::vector<Ref<MergeCell>>& Cells();
    static int FreeCount();
    /// The part of that kind in the cell with the lowest id, if any.
    static Ref<Part> FindPartByType(const Shared<PartType>& partType);

    /// Makes a copy of the template `partPref` in the first free cell; gives nothing when there is none.
    static Ref<Part> SpawnPart(Ref<Part> partPref);
    static Ref<Part> SpawnPartToCell(Ref<Part> partPref, Ref<MergeCell> cell, bool merged);
    /// The size of a waiting part, where a grid cell is 1; 1 while there is no merge zone.
    static float PartSize() { return Instance ? Instance->partSize : 1; }

    static inline Ref<MergeGrid> Instance;
    static inline Event<Ref<Part>, bool> OnAddPart; ///< The new part, and whether a merge made it.

private:
    void OnCreate() override;

    /// Where a grid cell is 1. The build screen's content sets it small enough that every part, at every merge level,
    /// stays inside its cell as the camera sees the cell; this default does not.
    float partSize = 0.8f;

    std::vector<Ref<MergeCell>> _cells;
};

} // namespace Game
