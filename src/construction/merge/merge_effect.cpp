/*
 * Listens to both the build grid and the merge zone, and plays a new copy of the particle template
 * at the place of a part that a merge made. Parts added in another way are ignored.
 */
#include "construction/merge/merge_effect.h"

#include "construction/grid.h"
#include "construction/merge/merge_grid.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "vehicle/parts/part.h"

namespace Game {

void MergeEffect::Describe(Table<MergeEffect> table) {
    table.Required<&MergeEffect::particles>("particles");
}

void MergeEffect::OnCreate() {
    Grid::OnAddPart.Subscribe(this, &MergeEffect::OnAddPart);
    MergeGrid::OnAddPart.Subscribe(this, &MergeEffect::OnAddPart);
}

void MergeEffect::OnAddPart(Ref<Part> part, bool merged) {
    if (merged) Instantiate(particles, {.position = part->Owner().Position(), .rotation = kNoRotation})->Play();
}

} // namespace Game
