/*
 * Moves the menu from page to page. One call scrolls the view, slides the highlight to the tab,
 * tells the subscribers of `ChangePageEvent` and moves the header if the new page differs in
 * hiding it. The movements share one duration and ease and run side by side. `MenuPageChanger`
 * starts such a change from a button, and `MenuChangePageHandler` scales its object in answer to
 * the event.
 */
#include "screens/menu/menu_controller.h"

#include "engine/ui/scroll_view.h"
#include "screens/map/selector.h"
#include "screens/menu/paging.h"
#include "screens/popups/block_interactable.h"

namespace Game {

void MenuController::Describe(Table<MenuController> table) {
    table.Field<&MenuController::ShopPage>("ShopPage");
    table.Field<&MenuController::pageCount>("pageCount");
    table.Field<&MenuController::mapPage>("mapPage");
    table.Required<&MenuController::scrollRect>("scrollRect");
    table.Field<&MenuController::animTime>("animTime");
    table.Field<&MenuController::animEase>("animEase");
    table.Required<&MenuController::selector>("selector");
    table.Required<&MenuController::mainContainer>("mainContainer");
    table.Required<&MenuController::headerRect>("headerRect");
    table.Field<&MenuController::hideHeader>("hideHeader");
    table.Field<&MenuController::centres>("centres");
}

void MenuController::OnFieldsRead() {
    // Both lists are looked up by page number later, so a wrong length is refused here rather than
    // at the first visit to a page.
    if (std::ssize(centres) != pageCount || std::ssize(hideHeader) != pageCount) {
        throw ContentError("centres and hideHeader need one entry for each page");
    }
}

void MenuController::OnFirstRun() {
    // Places everything at once, without tweens and without raising `ChangePageEvent`.
    scrollRect->SetHorizontalPosition(Paging::PositionOf(mapPage, pageCount));
    selector->SetAnchoredX(SelectorX(mapPage));
    SetContainerTop(-headerRect->Size().y);
}

void MenuController::ChangePage(int page, std::function<void()> onEnd) {
    if (BlockInteractable::Blocked()) return;
    if (page != mapPage) Selector::Instance->Close();

    Tween scroll = Paging::ScrollTo(this, scrollRect, Paging::PositionOf(page, pageCount), animTime).WithEase(animEase);
    // `onEnd` hangs on the scroll alone; the highlight and the header do not call it.
    if (onEnd) scroll.OnComplete(std::move(onEnd));
    Paging::SlideTo(this, selector, SelectorX(page), animTime).WithEase(animEase);
    // Raised as the movement starts, so subscribers animate along with the scroll instead of after
    // it.
    ChangePageEvent(page);
    if (hideHeader.at(page) != _hidedHeader) SlideHeader(hideHeader[page]);
}

// Works from the highlight's present place, so the result also holds while it is still sliding. At
// an anchored x of 50, with the tab 120 world units to the right and a world scale of 2, the goal
// is 50 + 120 / 2 = 110.
float MenuController::SelectorX(int page) const {
    const float pixels = centres.at(page)->WorldCenter().x - selector->WorldCenter().x;
    return selector->AnchoredPosition().x + pixels / Owner().WorldScale().x;
}

void MenuController::SetContainerTop(float offset) const {
    mainContainer->SetOffsetMax({mainContainer->OffsetMax().x, offset});
}

void MenuController::SlideHeader(bool hide) {
    // Set before the slide ends, so that a page change on the way compares with where the header
    // is going.
    _hidedHeader = hide;
    const float height = headerRect->Size().y;
    const auto setTop = [this](float offset) { SetContainerTop(offset); };
    const auto setHeader = [this](float y) { headerRect->SetAnchoredY(y); };
    // With a header 200 high, hiding takes the container's top from -200 to 0 while the header
    // rises from 0 to 200; showing runs both back.
    Tweens::Value(this, mainContainer->OffsetMax().y, hide ? 0 : -height, animTime, setTop).WithEase(animEase);
    Tweens::Value(this, headerRect->AnchoredPosition().y, hide ? height : 0, animTime, setHeader).WithEase(animEase);
}

void MenuPageChanger::Describe(Table<MenuPageChanger> table) {
    table.Method<&MenuPageChanger::UI_ChangePage>("UI_ChangePage");
}

void MenuChangePageHandler::Describe(Table<MenuChangePageHandler> table) {
    table.Field<&MenuChangePageHandler::activePages>("activePages");
    table.Field<&MenuChangePageHandler::animTime>("animTime");
    table.Field<&MenuChangePageHandler::animEase>("animEase");
}

void MenuChangePageHandler::Follow(int page) {
    // An empty `activePages` shrinks the object for every page.
    const bool active = std::ranges::find(activePages, page) != activePages.end();
    Tweens::Scale(this, &Owner(), Vec3(active ? 1 : 0), animTime).WithEase(animEase);
}

} // namespace Game
