/*
 * Folds a group's settings into the UiContext it is handed by multiplying, AND-ing and clipping,
 * so a nested group can restrict further but never switch the pointer back on.
 */
#include "engine/ui/canvas_group.h"

namespace Engine {

void CanvasGroup::Describe(Table<CanvasGroup> table) {
    table.Field<&CanvasGroup::alpha>("alpha");
    table.Field<&CanvasGroup::catchesPointer>("catchesPointer");
    table.Field<&CanvasGroup::clip>("clip");
    table.Method<&CanvasGroup::SetAlpha>("SetAlpha");
    table.Method<&CanvasGroup::SetCatchesPointer>("SetCatchesPointer");
}

void CanvasGroup::Affect(UiContext& context) const {
    context.alpha *= alpha;
    context.catchesPointer &= catchesPointer;
    if (clip) context.ClipTo(GetRect().LocalRect());
}

} // namespace Engine
