/*
 * Runs a gift from offer to payment. Show resets the state and opens the window, both buttons end
 * in UI_Close, which pays, and FinishClosing releases the popup queue after a delay. A paid flag
 * and a running gift number keep late video results from touching the wrong gift.
 */
#include "economy/gifts/gift_ui.h"

#include "economy/gifts/gift_settings.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/text.h"
#include "engine/input/screen.h"
#include "engine/ui/label.h"
#include "foundation/collecting_effect.h"
#include "screens/popups/block_interactable.h"
#include "screens/popups/ui_manger.h"
#include "screens/wallets/money_ui.h"

namespace Game {
namespace {

constexpr const char* kPlacement = "XMoneyGift";
constexpr int kFlyingCoins = 10;
constexpr float kClosingSeconds = 1.5f;

} // namespace

void GiftUI::Describe(Table<GiftUI> table) {
    table.Required<&GiftUI::window>("window");
    table.Required<&GiftUI::coinsObj>("coinsObj");
    table.Field<&GiftUI::OnShow>("OnShow");
    table.Field<&GiftUI::OnHide>("OnHide");
    table.Field<&GiftUI::OnPay>("OnPay");
    table.Method<&GiftUI::UI_Reward>("UI_Reward");
    table.Method<&GiftUI::UI_Close>("UI_Close");
}

void GiftUI::Show(int money) {
    _block = false;
    // A video asked for during an earlier gift carries the old number, so its result no longer
    // matches this one.
    ++_giftsShown;
    RewardedMoney = 0;
    GiftMoney = money;
    GiftMoneyChangedEvent();
    window->SetActive(true);
    OnShow.Invoke();
}

void GiftUI::UI_Reward() {
    if (_block) return;
    // Only the part above the plain gift, because UI_Close adds GiftMoney itself. With
    // RewardXCount 3 and a gift of 100 the bonus is 200 and the total 300.
    const int bonus = (GiftSettingsWrapper::Get().RewardXCount - 1) * GiftMoney;
    const auto isOnOffer = [self = Ref(this), gift = _giftsShown] {
        return self && !self->_block && self->_giftsShown == gift;
    };
    const auto completed = [self = Ref(this), isOnOffer, bonus](bool /*byTicket*/) {
        // The plain gift has been taken meanwhile, or will be offered again by the next scene.
        if (!isOnOffer()) return MoneyUI::AddMoney(bonus);
        // Must be set before UI_Close, which reads it for the payment.
        RewardedMoney = bonus;
        self->UI_Close();
    };
    Util::RewardController::ShowReward(kPlacement, completed, [self = Ref(this), isOnOffer] {
        if (isOnOffer()) self->UI_Close();
    });
}

void GiftUI::UI_Close() {
    // Sets the flag and tests its old value in one step, so a second tap or a late callback cannot
    // pay again.
    if (std::exchange(_block, true)) return;
    BlockDuring(Tweens::After(this, kClosingSeconds, [this] { FinishClosing(); }));
    coinsObj->SetActive(false);
    Utils::CollectingEffect::Instance()->EffectScreenPos(Vec2(Screen::Size()) / 2.0f, kFlyingCoins);
    MoneyUI::AddMoney(RewardedMoney + GiftMoney);
    OnPay.Invoke();
    CloseEvent();
}

// The queue comes last, as the next gift opens this same window.
void GiftUI::FinishClosing() {
    window->SetActive(false);
    OnHide.Invoke();
    UIManger::Hide();
}

void GiftMoneyText::Describe(Table<GiftMoneyText> table) {
    table.Field<&GiftMoneyText::format>("format");
    table.Field<&GiftMoneyText::rewardX>("rewardX");
}

void GiftMoneyText::OnEnable() {
    GiftUI::GiftMoneyChangedEvent.Subscribe(this, &GiftMoneyText::Show);
    // GiftUI::Show raises the event before it activates the window, so a label that wakes with the
    // window gets its text here.
    Show();
}

void GiftMoneyText::Show() {
    // The factor is the label's own, not RewardXCount; a label that announces the video payout
    // needs both set alike.
    Owner().Get<Label>()->SetText(FillIn(format, std::to_string(rewardX * GiftUI::GiftMoney)));
}

} // namespace Game
