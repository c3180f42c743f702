/*
 * Adds the construction components to the type registry in three groups: the grid and its drawer,
 * the merge zone, and the special cells with their unlock tracking.
 */
#include "construction/module.h"

#include "construction/construct_grid_drawer.h"
#include "construction/grid.h"
#include "construction/merge/de_merge_cell.h"
#include "construction/merge/merge_effect.h"
#include "construction/merge/merge_grid.h"
#include "construction/special/special_cell.h"
#include "construction/special/special_save_ui.h"

namespace Game {

void RegisterConstruction() {
    Types::Add<Grid, ConstructGridDrawer>();
    Types::Add<MergeGrid, MergeCell, DeMergeCell, MergeEffect>();
    Types::Add<SpecialCell, SpecialSaveUI, SpecialUnlockedEvent>();
}

} // namespace Game
