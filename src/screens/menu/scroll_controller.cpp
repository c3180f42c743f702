/*
 * Scrolls the view to the chosen page and, if there is a highlighter, slides it along with the
 * same duration and ease.
 */
#include "screens/menu/scroll_controller.h"

#include "engine/ui/scroll_view.h"
#include "screens/menu/paging.h"
#include "screens/popups/block_interactable.h"

namespace Game {

void ScrollController::Describe(Table<ScrollController> table) {
    table.Field<&ScrollController::pageCount>("pageCount");
    table.Required<&ScrollController::scrollView>("scrollView");
    table.Field<&ScrollController::durationAnim>("durationAnim");
    table.Field<&ScrollController::easeAnim>("easeAnim");
    table.Field<&ScrollController::highlighter>("highlighter");
    table.Field<&ScrollController::highlighterStep>("highlighterStep");
    table.Method<&ScrollController::SelectPage>("SelectPage");
}

void ScrollController::SelectPage(int page) {
    // Only the scroll blocks the input; the highlighter takes just as long, so it needs no block
    // of its own. `page` is not clamped and counts from 0.
    BlockDuring(Paging::ScrollTo(this, scrollView, Paging::PositionOf(page, pageCount), durationAnim))
        .WithEase(easeAnim);
    if (!highlighter) return;
    // With a step of 120, page 2 puts the highlighter at 240 and page 0 at 0.
    Paging::SlideTo(this, highlighter, highlighterStep * static_cast<float>(page), durationAnim).WithEase(easeAnim);
}

} // namespace Game
