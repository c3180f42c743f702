/*
 * Turns page numbers into scroll positions, and builds the tweens that carry a view or a marker
 * from where it stands now to its goal.
 */
#include "screens/menu/paging.h"

#include "engine/ui/scroll_view.h"

namespace Game::Paging {

float PositionOf(int page, int pageCount) {
    // Of 5 pages, page 2 lies at 2 / 4 = 0.5. A single page would divide by zero.
    return pageCount > 1 ? static_cast<float>(page) / static_cast<float>(pageCount - 1) : 0;
}

Tween ScrollTo(const Object* owner, Ref<ScrollView> view, float position, float seconds) {
    const auto scroll = [view](float value) { view->SetHorizontalPosition(value); };
    return Tweens::Value(owner, view->HorizontalPosition(), position, seconds, scroll).While(view);
}

Tween SlideTo(const Object* owner, Ref<RectTransform> marker, float x, float seconds) {
    const auto slide = [marker](float value) { marker->SetAnchoredX(value); };
    return Tweens::Value(owner, marker->AnchoredPosition().x, x, seconds, slide).While(marker);
}

} // namespace Game::Paging
