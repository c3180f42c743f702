/*
 * Makes the widgets known to the type registry and hooks the UI into the frame loop.
 */
#include "engine/ui/module.h"

#include "engine/core/frame_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/flourish.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace Engine {

void RegisterUi() {
    // Shared bases such as Graphic are not listed; the Describe of a derived type calls theirs.
    Types::Add<RectTransform, Canvas, CanvasGroup, Image, Label, Button, Slider, ScrollView, StackLayout, GridLayout,
               Appear, Idle>();
    FrameLoop::Append(FramePhase::Input, "Pointer routing", [] { Immortal<PointerRouter>().Step(); });
    // Prepended, so that sizes are settled before the drawing steps already registered.
    FrameLoop::Prepend(FramePhase::Draw, "Canvas layout", Canvas::LayOutAll);
}

} // namespace Engine
