/*
 * Trades gems for coins through a confirming window. An OpenTrade button hands its offer to the
 * ConfirmTrade held in Instance, whose Show keeps the two amounts that UI_Buy later charges and
 * pays. A successful purchase takes gems before adding coins and leaves the window up while the
 * coins fly; a refused one closes it at once and opens the window of NoEnoughGems.
 */
#include "economy/shop/gem_trade.h"

#include "engine/core/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "foundation/collecting_effect.h"
#include "game/flow/game_manager.h"
#include "screens/wallets/gem_ui.h"
#include "screens/wallets/money_ui.h"
#include "telemetry/window_anal.h"

namespace Game {
namespace {

constexpr Color kUnaffordable{1, 0, 0, 1};
constexpr int kFlyingCoins = 20;
constexpr float kCloseSeconds = 0.3f;

} // namespace

void OpenTrade::Describe(Table<OpenTrade> table) {
    table.Field<&OpenTrade::mapVal>("mapVal");
    table.Field<&OpenTrade::goldCount>("goldCount");
    table.Field<&OpenTrade::gemCount>("gemCount");
    table.Field<&OpenTrade::level>("level");
    table.Method<&OpenTrade::UI_Trade>("UI_Trade");
}

void OpenTrade::UI_Trade() {
    ConfirmTrade::Instance->Show(mapVal, goldCount, gemCount, level);
}

void ConfirmTrade::Describe(Table<ConfirmTrade> table) {
    table.Required<&ConfirmTrade::window>("window");
    table.Required<&ConfirmTrade::textGold>("textGold");
    table.Required<&ConfirmTrade::textGem>("textGem");
    table.Field<&ConfirmTrade::formatGold>("formatGold");
    table.Field<&ConfirmTrade::formatGem>("formatGem");
    table.Field<&ConfirmTrade::levelTexts>("levelTexts");
    table.Method<&ConfirmTrade::UI_Buy>("UI_Buy");
    table.Method<&ConfirmTrade::Close>("Close");
}

void ConfirmTrade::Show(int map, int gold, int gem, int level) {
    // The map counts from zero in the field but from one in the report: map 0 with 500 gold gives
    // "confirm_gold_1_500", and "_build" follows when LevelLoaded holds.
    const std::string screen = fmt::format("confirm_gold_{0}_{1}", map + 1, gold);
    WindowAnal::NotifyShowWindow(GameManager::LevelLoaded ? screen + "_build" : screen, true, false);
    _goldCount = gold;
    _gemCount = gem;
    // The red is only a hint, set once per showing; the purchase itself is decided in UI_Buy.
    // Having exactly the price counts as enough.
    textGem->SetColor(GemUI::Gems() < gem ? kUnaffordable : kWhite);
    textGold->SetText(FillIn(formatGold, std::to_string(gold)));
    textGem->SetText(FillIn(formatGem, std::to_string(gem)));
    // A level outside the list, such as -1, leaves all of these objects off.
    for (int i = 0; i < std::ssize(levelTexts); ++i) levelTexts[i]->SetActive(i == level);
    window->SetActive(true);
}

void ConfirmTrade::UI_Buy() {
    // The window stays open for 0.3 seconds after a purchase, and without this a second press in
    // that time would charge again.
    if (_trade) return;
    if (!GemUI::TryGetGems(_gemCount)) {
        Close(true);
        NoEnoughGems::Instance->Show();
        return;
    }
    _trade = true;
    MoneyUI::AddMoney(_goldCount);
    Utils::CollectingEffect::Instance()->EffectScreenPos(Owner().Position(), kFlyingCoins);
    Tweens::After(this, kCloseSeconds, [this] {
        _trade = false;
        Close(false);
    });
}

void ConfirmTrade::Close(bool switchWindow) {
    // Closing a window that is already closed must not send a second report.
    if (!window->IsActiveSelf()) return;
    window->SetActive(false);
    WindowAnal::CloseWindow(switchWindow);
}

void NoEnoughGems::Describe(Table<NoEnoughGems> table) {
    table.Required<&NoEnoughGems::window>("window");
}

} // namespace Game
