/*
 * Settles once, on creation, whether a world is blocked, unlocked or coming soon, and lets an
 * unlocked one open the selector. A world that was never opened raises three marks: its own
 * object, the dot on the map's tab and the exit notification. The first use of the card takes all
 * three down and saves that in the preferences.
 */
#include "screens/map/world_card.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "game/flow/levels_list.h"
#include "platform/prefs.h"
#include "screens/hud/exit_notify.h"
#include "screens/map/map_labels.h"
#include "screens/map/selector.h"
#include "screens/menu/page_button.h"

namespace Game {
namespace {

using Platform::Prefs;

/// After the selector, and after the label that counts the stars.
constexpr int kExecutionOrder = 11;
constexpr int kMapPage = 2;

} // namespace

void WorldCard::Describe(Table<WorldCard> table) {
    table.Order(kExecutionOrder);
    table.Field<&WorldCard::WorldID>("WorldID");
    table.Field<&WorldCard::activeWorld>("activeWorld");
    table.Field<&WorldCard::debugWorld>("debugWorld");
    table.Field<&WorldCard::onBlock>("onBlock");
    table.Field<&WorldCard::onUnlock>("onUnlock");
    table.Field<&WorldCard::onComingSoon>("onComingSoon");
    table.Required<&WorldCard::needStarsText>("needStarsText");
    table.Field<&WorldCard::needStarsFormat>("needStarsFormat");
    table.Required<&WorldCard::notifyObj>("notifyObj");
    table.Method<&WorldCard::UI_Use>("UI_Use");
}

std::string WorldCard::SaveKey() const {
    return fmt::format("ShowNewWorld{0}", WorldID);
}

void WorldCard::OnCreate() {
    const int stars = AllWorldStarsText::CurrentStarCount;
    const int needed = GameManager::Instance->levelLists.at(WorldID)->StarsNeedToUnlock;
    // The stars are checked first, so a world that is coming soon still shows as blocked while
    // stars are lacking. With 12 stars held and 30 needed, the default format gives "12/30".
    // `debugWorld` skips this check only.
    if (!debugWorld && stars < needed) {
        needStarsText->SetText(FillIn(needStarsFormat, std::to_string(stars), std::to_string(needed)));
        onBlock.Invoke();
    } else if (activeWorld) {
        Unlock();
    } else {
        onComingSoon.Invoke();
    }
    // Runs after all three outcomes, so a blocked world has its colour in the selector too.
    Selector::Instance->RegistryColor(WorldID, Owner().Get<Image>()->GetColor());
}

void WorldCard::Unlock() {
    onUnlock.Invoke();
    _unlocked = true;
    // World 0 is never announced. For the others the key is written in `UI_Use` only, so the marks
    // return on every run until the card is used.
    if (WorldID == 0 || Prefs::GetInt(SaveKey()) != 0) return;
    PageButton::Notify(kMapPage, true);
    _showNotify = true;
    notifyObj->SetActive(true);
    ExitNotify::Notify(true);
}

void WorldCard::UI_Use() {
    if (!_unlocked) return;
    // The exchange lets the marks be taken down once; later uses go straight to the selector.
    if (std::exchange(_showNotify, false)) {
        Prefs::SetInt(SaveKey(), 1);
        PageButton::OffNotify(kMapPage);
        notifyObj->SetActive(false);
        ExitNotify::Notify(false);
    }
    Selector::Instance->ShowWorld(WorldID, false, false);
}

} // namespace Game
