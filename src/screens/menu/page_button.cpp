/*
 * Keeps the dot of each tab in two places: in the preferences, under a key for each page, and on
 * the tab itself, found through the map that tabs enter on creation and leave on destruction.
 */
#include "screens/menu/page_button.h"

#include "platform/prefs.h"
#include "screens/menu/menu_controller.h"
#include "screens/popups/block_interactable.h"

namespace Game {
namespace {

using Platform::Prefs;

std::string SaveKey(int page) {
    return fmt::format("PageButton{0}", page);
}

} // namespace

void PageButton::Describe(Table<PageButton> table) {
    table.Field<&PageButton::page>("page");
    table.Required<&PageButton::notifier>("notifier");
    table.Method<&PageButton::UI_Open>("UI_Open");
}

void PageButton::OnCreate() {
    PageButtons[page] = this;
    notifier->SetActive(Prefs::GetInt(SaveKey(page)) == 1);
}

void PageButton::Notify(int page, bool offAutoHide) {
    // Saved before the tab is looked up, so that one created later finds the 1 in `OnCreate` and
    // shows its dot.
    Prefs::SetInt(SaveKey(page), 1);
    const auto tab = PageButtons.find(page);
    if (tab == PageButtons.end()) return;
    tab->second->notifier->SetActive(true);
    tab->second->_offAutoNotify = offAutoHide;
}

void PageButton::OffNotify(int page) {
    const auto tab = PageButtons.find(page);
    // Without a tab the saved value stays as it is too.
    if (tab == PageButtons.end()) return;
    tab->second->notifier->SetActive(false);
    Prefs::SetInt(SaveKey(page), 0);
}

void PageButton::UI_Open() {
    // Checked before the dot is touched; otherwise a blocked tap would clear it without the page
    // ever opening.
    if (BlockInteractable::Blocked()) return;
    if (!_offAutoNotify) OffNotify(page);
    MenuController::Instance->ChangePage(page);
}

} // namespace Game
