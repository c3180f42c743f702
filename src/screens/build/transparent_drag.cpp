/*
 * Remembers the colour of each graphic below it at creation, inactive ones included, and on drag
 * events swaps between that colour and a copy with `alpha`. It listens only while enabled.
 */
#include "screens/build/transparent_drag.h"

#include "engine/ui/graphic.h"
#include "vehicle/parts/part.h"

namespace Game {

void TransparentDrag::Describe(Table<TransparentDrag> table) {
    table.Field<&TransparentDrag::alpha>("alpha");
}

void TransparentDrag::OnCreate() {
    for (const Ref<Graphic>& graphic : Owner().GetAllInChildren<Graphic>(Inactive::Include)) {
        _colors.emplace_back(graphic, graphic->GetColor());
    }
}

void TransparentDrag::OnEnable() {
    Part::DragState.Subscribe(this, [this](bool dragging, Ref<Part>) { Recolor(dragging); });
}

void TransparentDrag::OnDisable() {
    Part::DragState.Unsubscribe(this);
}

void TransparentDrag::Recolor(bool dragging) const {
    for (const auto& [graphic, color] : _colors) {
        // Starts from the stored colour, so repeated drags do not add up; graphics destroyed since
        // then are skipped.
        if (graphic) graphic->SetColor(dragging ? color.WithAlpha(alpha) : color);
    }
}

} // namespace Game
