/*
 * Opens the shop that fits the moment and scrolls its list to the section with the wanted target.
 * While the menu is active that is its shop page, otherwise the window in the game is switched on.
 * Both shops are found through the static `Shop` of their holders, which has to be set before a
 * button is used.
 */
#include "screens/menu/go_to_shop.h"

#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "screens/menu/menu_controller.h"

namespace Game {
namespace {

constexpr float kScrollSeconds = 0.3f;

} // namespace

void ShopElement::Describe(Table<ShopElement> table) {
    table.Field<&ShopElement::Target>("Target");
}

void GoToShop::Describe(Table<GoToShop> table) {
    table.Field<&GoToShop::target>("target");
    table.Method<&GoToShop::UI_Go>("UI_Go");
}

void GoToShop::UI_Go() {
    if (const Ref<MenuController> menu = MenuController::Instance; menu && menu->Owner().IsActiveInHierarchy()) {
        menu->ChangePage(menu->ShopPage);
        ScrollToTarget(*ShopInMenu::Shop);
    } else {
        ShopInGame::Shop->SetActive(true);
        ScrollToTarget(*ShopInGame::Shop);
    }
}

void GoToShop::ScrollToTarget(const SceneObject& shop) const {
    const Ref<ScrollView> list = shop.GetInChildren<ScrollView>(Inactive::Include);
    if (!list) return;
    const auto sections = list->Owner().GetAllInChildren<ShopElement>(Inactive::Include);
    const auto section = std::ranges::find(sections, target, [](Ref<ShopElement> element) { return element->Target; });
    if (section == sections.end()) return;

    // The sizes and positions read below depend on the layout, which may be out of date for a shop
    // that was only just switched on.
    Canvas::LayOutAll();
    const Ref<RectTransform> content = &list->Content();
    // Content 3000 high in a viewport of 1000 can scroll by 2000. A list that fits gives 0, which
    // keeps the bounds of the clamp below in order.
    const float range = std::max(0.0f, content->Size().y - list->Viewport().Size().y);
    const float depth = -content->Owner().InverseTransformPoint((*section)->Owner().Position()).y;
    const float goal = std::clamp(depth - range / 2, 0.0f, range);
    // Left-over momentum would pull against the tween.
    list->StopMovement();
    const auto scroll = [content](float y) { content->SetAnchoredY(y); };
    Tweens::Value(&*content, content->AnchoredPosition().y, goal, kScrollSeconds, scroll).WithEase(Ease::InOutCubic);
}

} // namespace Game
