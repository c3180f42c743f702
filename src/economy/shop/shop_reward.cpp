/*
 * Runs a stored cycle of free coins, coins for a video and a wait until midnight. UI_Get acts on
 * the current state, and Update ends the wait. The transitions pass through Enter, which keeps the
 * stored state, the amount, its label and the button in step. OnCreate resumes from the stored
 * state, so a restart during the later two stages does not bring the free coins back early.
 */
#include "economy/shop/shop_reward.h"

#include "economy/rewards/reward_controller.h"
#include "economy/stored_date.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/collecting_effect.h"
#include "platform/prefs.h"
#include "screens/menu/page_button.h"
#include "screens/wallets/money_ui.h"
#include "telemetry/window_anal.h"

namespace Game {
namespace {

using Platform::Prefs;
using std::chrono::days;
using std::chrono::floor;

constexpr int kFlyingCoins = 25;

void Store(DailyRewardStatus status) {
    Prefs::SetInt(ShopReward::StateKey, static_cast<int>(status));
}

/// Gives the end of the wait.
LocalTime StoreWait() {
    // Rounds down to the start of today and adds a day: 15:20 on the 3rd gives 00:00 on the 4th,
    // and so does 00:00 on the 3rd.
    const LocalTime midnight = floor<days>(Clock::Now()) + days(1);
    StoredDate::Write(ShopReward::LastTimeKey, midnight);
    Store(DailyRewardStatus::Wait);
    return midnight;
}

// Compares whole days, so an end of 00:00 on the 4th is over at any time on the 4th. A date that
// cannot be read counts as not over, and OnCreate then starts a fresh wait.
bool IsStoredWaitOver() {
    const std::optional<LocalTime> end = StoredDate::Read(ShopReward::LastTimeKey);
    return end && floor<days>(*end) <= floor<days>(Clock::Now());
}

} // namespace

void ShopReward::Describe(Table<ShopReward> table) {
    table.Field<&ShopReward::page>("page");
    table.Field<&ShopReward::partCost>("partCost");
    table.Field<&ShopReward::freeMult>("freeMult");
    table.Field<&ShopReward::rewardMult>("rewardMult");
    table.Required<&ShopReward::timer>("timer");
    table.Required<&ShopReward::costText>("costText");
    table.Field<&ShopReward::OnFree>("OnFree");
    table.Field<&ShopReward::OnReward>("OnReward");
    table.Field<&ShopReward::OnWait>("OnWait");
    table.Method<&ShopReward::UI_Get>("UI_Get");
}

void ShopReward::OnCreate() {
    _button = Owner().Get<Button>();
    const auto stored = static_cast<DailyRewardStatus>(Prefs::GetInt(StateKey));
    if (stored == DailyRewardStatus::Reward) return TransitToReward();
    // The end is worked out again from the present clock, so a stored end further ahead shrinks to
    // the next midnight.
    if (stored == DailyRewardStatus::Wait && !IsStoredWaitOver()) return TransitToWait();
    Show();
}

void ShopReward::Update() {
    if (_status != DailyRewardStatus::Wait) return;
    const Ticks left = _targetTime - Clock::Now();
    // Checked before the label is written, so the countdown never shows a negative time.
    if (left <= Ticks::zero()) return Show();
    timer->SetText(FormatSpan("hh:mm:ss", floor<std::chrono::seconds>(left).count()));
}

void ShopReward::UI_Get() {
    if (_status == DailyRewardStatus::Reward) return OfferVideo();
    if (_status != DailyRewardStatus::Free) return;
    WindowAnal::NotifyActionWindow("daily_free_coins_shop", false);
    // Pay before the transition: Enter replaces _cost with the amount for the video.
    MoneyUI::AddMoney(_cost);
    FlyCoins();
    TransitToReward();
}

void ShopReward::OfferVideo() {
    WindowAnal::NotifyActionWindow("daily_free_coins_shop_reward", false);
    // The component may be gone when the callback runs, so the callback holds a Ref to test and
    // its own copy of the amount. The coins are added either way; without the component, only the
    // stored state and date move on to the wait.
    Util::RewardController::ShowReward("daily_moneys_shop", [self = Ref(this), coins = _cost](bool) {
        MoneyUI::AddMoney(coins);
        if (self) {
            self->FlyCoins();
            self->TransitToWait();
        } else {
            StoreWait();
        }
    });
}

void ShopReward::Show() {
    Enter(DailyRewardStatus::Free, freeMult);
    PageButton::Notify(page, false);
    OnFree.Invoke();
}

void ShopReward::TransitToReward() {
    Enter(DailyRewardStatus::Reward, rewardMult);
    OnReward.Invoke();
}

void ShopReward::TransitToWait() {
    _targetTime = StoreWait();
    // Uses the free multiple so that the label already shows what the next free round pays; the
    // button is off meanwhile.
    Enter(DailyRewardStatus::Wait, freeMult);
    OnWait.Invoke();
}

void ShopReward::Enter(DailyRewardStatus status, int multiple) {
    _status = status;
    Store(status);
    // With a partCost of 100, a multiple of 3 makes 300 coins.
    _cost = partCost * multiple;
    costText->SetText(std::to_string(_cost));
    _button->SetInteractable(status != DailyRewardStatus::Wait);
}

void ShopReward::FlyCoins() const {
    Utils::CollectingEffect::Instance()->EffectScreenPos(Owner().Position(), kFlyingCoins);
}

} // namespace Game
