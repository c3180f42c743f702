/*
 * Runs one shop button that buys a part with coins, for free at the start of a later world, or for
 * a watched video. UpdateState works out which of these applies and shows it; changes of money or
 * of the merge grid trigger it until the game starts. The two UI handlers check their own
 * conditions and meet in Buy, which counts the purchase and spawns the part. The counts live in
 * the preferences, so the separate buttons share them.
 */
#include "screens/build/buy_part.h"

#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "economy/rewards/button_reward_checker.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/vorn_cvuna_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/saturating.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "screens/wallets/money_ui.h"
#include "vehicle/parts/part.h"

namespace Game {
namespace {

using Platform::Prefs;
using Reason = ConstructAnal::Reason;

// The free start of a later world gives two wheels and one boost.
constexpr std::string_view kFreeWheel = "WheelShow", kFreeBoost = "BoostShow";
constexpr int kFreeWheels = 2, kFreeBoosts = 1, kFreeBuys = kFreeWheels + kFreeBoosts;
constexpr const char* kFreeMark = "免费";
constexpr int kFirstLevelWithVideos = 3;

std::string CountKey(std::string_view partName) {
    return fmt::format("BuyCount{}", partName);
}

std::string SafeStartKey() {
    return fmt::format("SafeStart{0}", GameManager::CurrentMap);
}

std::string FreeBuyKey() {
    return fmt::format("FreeBuy{0}", GameManager::CurrentMap);
}

bool WheelsLeft() {
    return Prefs::GetInt(CountKey(kFreeWheel)) < kFreeWheels;
}

bool BoostsLeft() {
    return Prefs::GetInt(CountKey(kFreeBoost)) < kFreeBoosts;
}

bool IsFreeStart() {
    // Only the first level of a map after the first qualifies, and only until the map's flag is
    // set or both allowances are used up.
    return GameManager::CurrentLevelID == 0 && GameManager::CurrentMap > 0 && Prefs::GetInt(SafeStartKey()) == 0 &&
           (WheelsLeft() || BoostsLeft());
}

bool HasRoom() {
    return MergeGrid::FreeCount() > 0;
}

} // namespace

void BuyPart::Describe(Table<BuyPart> table) {
    table.Required<&BuyPart::part>("part");
    table.Required<&BuyPart::button>("button");
    table.Required<&BuyPart::rewardButton>("rewardButton");
    table.Required<&BuyPart::textCost>("textCost");
    // Optional, so UpdateState tests it for null. The required references are used without a test.
    table.Field<&BuyPart::freeTag>("freeTag");
    table.Required<&BuyPart::partName>("partName");
    table.Field<&BuyPart::price>("price");
    table.Required<&BuyPart::buttonRewardChecker>("buttonRewardChecker");
    table.Method<&BuyPart::UI_Buy>("UI_Buy");
    table.Method<&BuyPart::UI_RewardBuy>("UI_RewardBuy");
    table.Method<&BuyPart::UpdateState>("UpdateState");
    table.Method<&BuyPart::UpdateStateAll>("UpdateStateAll");
}

const std::string& BuyPart::AnalReward() const {
    return buttonRewardChecker->Placement();
}

void BuyPart::OnCreate() {
    _buyCount = Prefs::GetInt(CountKey(partName));
    // The lambda drops the amount that the event carries, as UpdateState takes no argument.
    MoneyUI::MoneyChange.Subscribe(this, [this](int) { UpdateState(); });
    MergeCell::OnUpdateState.Subscribe(this, &BuyPart::UpdateState);
    OnUpdateStateAll.Subscribe(this, &BuyPart::UpdateState);
    GameManager::OnGameStart.Subscribe(this, &BuyPart::StopListening);
}

void BuyPart::StopListening() {
    MoneyUI::MoneyChange.Unsubscribe(this);
    MergeCell::OnUpdateState.Unsubscribe(this);
    OnUpdateStateAll.Unsubscribe(this);
}

bool BuyPart::IsFreeStartPart() const {
    return (partName == kFreeWheel && WheelsLeft()) || (partName == kFreeBoost && BoostsLeft());
}

bool BuyPart::OffersVideo() const {
    if (MoneyUI::Money() >= price || GameManager::CurrentLevelID < kFirstLevelWithVideos || !HasRoom()) return false;
    // A video button already on show stays without asking for an ad again, so it does not vanish
    // while the other conditions hold.
    return rewardButton->Owner().IsActiveSelf() ||
           SDK::VornCvunaHelper::IsAdAvailable(CorvunaSDK::AdType::RewardedVideo, AnalReward());
}

void BuyPart::UpdateState() {
    _free = IsFreeStart() && IsFreeStartPart() && Prefs::GetInt(FreeBuyKey()) != kFreeBuys && _buyCount < kFreeBuys;
    textCost->SetText(_free ? kFreeMark : std::to_string(price));
    if (freeTag) freeTag->SetActive(_free);
    // The button stays enabled even when the grid is full; UI_Buy then refuses the purchase.
    if (_free) return button->SetInteractable(true);

    // While the free start lasts, other parts are locked even for a player who could pay.
    // Otherwise a price of 50 needs at least 50 coins and a free cell.
    button->SetInteractable(HasRoom() && MoneyUI::Money() >= price && (!IsFreeStart() || IsFreeStartPart()));
    const bool video = OffersVideo();
    // Exactly one of the two buttons is visible. OffersVideo looks at the reward button's present
    // state, so it has to run before these lines change it.
    button->Owner().SetActive(!video);
    rewardButton->Owner().SetActive(video);
}

void BuyPart::UI_Buy() {
    if (!HasRoom()) return;
    // Uses the state last shown to the player, so a tap on a button marked free costs nothing.
    if (_free) {
        Prefs::SetInt(FreeBuyKey(), Utils::SaturatedSum(Prefs::GetInt(FreeBuyKey()), 1));
    } else if (!MoneyUI::TryGetMoney(price, nullptr)) {
        return;
    }
    Buy(Reason::Coins);
}

void BuyPart::UI_RewardBuy() {
    if (!HasRoom()) return;
    const auto completed = [self = Ref(this)](bool byTicket) {
        // The button may be gone and the grid may have filled up while the video ran, so both are
        // checked again.
        if (self && HasRoom()) self->Buy(ConstructAnal::RewardReason(byTicket));
    };
    Util::RewardController::ShowReward(AnalReward(), completed, [self = Ref(this)] {
        if (self) self->UpdateState();
    });
}

void BuyPart::Buy(Reason reason) {
    BeforeBuyPartEvent();
    // Saturates, so the count stops at the largest value instead of overflowing.
    _buyCount = Utils::SaturatedSum(_buyCount, 1);
    UpdateState();
    Prefs::SetInt(CountKey(partName), _buyCount);
    // Reads the counts back from the preferences, so it must follow the save above. With two
    // wheels and one boost counted, the map's free start is closed for good, whichever part was
    // bought last.
    if (!WheelsLeft() && !BoostsLeft()) Prefs::SetInt(SafeStartKey(), 1);
    BuyPartEvent(reason, MergeGrid::SpawnPart(part));
}

} // namespace Game
