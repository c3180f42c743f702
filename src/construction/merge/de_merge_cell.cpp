/*
 * Remembers each image's colour at creation, then answers the global drag event: the zone takes
 * the highlight colour while a part above level 0 is dragged and its own colours otherwise.
 */
#include "construction/merge/de_merge_cell.h"

#include "engine/ui/image.h"
#include "vehicle/parts/part.h"

namespace Game {

void DeMergeCell::Describe(Table<DeMergeCell> table) {
    table.Field<&DeMergeCell::images>("images");
    table.Field<&DeMergeCell::highlightColor>("highlightColor");
}

void DeMergeCell::OnCreate() {
    for (const Ref<Image>& image : images) _defaultColors.push_back(image->GetColor());
    Part::DragState.Subscribe(this, &DeMergeCell::OnDragState);
}

void DeMergeCell::OnDragState(bool dragging, Ref<Part> part) {
    // Level 0 has no level below to split into.
    const bool lit = dragging && part->Level > 0;
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetColor(lit ? highlightColor : _defaultColors[i]);
}

} // namespace Game
