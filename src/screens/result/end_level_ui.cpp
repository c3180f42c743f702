/*
 * Runs the win screen from the end of a level to the payment. `OnLevelEnd` starts the `LevelEnd`
 * routine, which saves the stars, works out `AddedMoney` and, with the map, lets `ShowStars` raise
 * `MoneyAnim` star by star. `EarnedMoneyUI` reads these two static values in its update. Both
 * buttons lead to `PayAndLeave`, and `_left` keeps it from running twice.
 */
#include "screens/result/end_level_ui.h"

#include "economy/rewards/reward_controller.h"
#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/collecting_effect.h"
#include "foundation/saturating.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/level_prefs.h"
#include "platform/prefs.h"
#include "screens/build/money_reward.h"
#include "screens/wallets/money_ui.h"

namespace Game {
namespace {

using Managers::LevelPrefs;
using Platform::Prefs;

constexpr float kFirstStarShare = 0.5f, kOtherStarShare = 0.25f;
constexpr int kVideoMultiple = 3;
constexpr int kCoinsPerStar = 10;
/// A star lands this many seconds before its clip ends.
constexpr float kStarLead = 0.1f;
constexpr float kNoThanksDelay = 2;

} // namespace

void EndLevelUI::Describe(Table<EndLevelUI> table) {
    table.Required<&EndLevelUI::window>("window");
    table.Required<&EndLevelUI::confettiParticle>("confettiParticle");
    table.Required<&EndLevelUI::stars>("stars");
    table.Required<&EndLevelUI::noThanks>("noThanks");
    table.Required<&EndLevelUI::moneyStuff>("moneyStuff");
    table.Required<&EndLevelUI::continueButton>("continueButton");
    table.Method<&EndLevelUI::UI_NextLevel>("UI_NextLevel");
    table.Method<&EndLevelUI::UI_Reward>("UI_Reward");
    table.Method<&EndLevelUI::NextLevel>("NextLevel");
}

void EndLevelUI::OnCreate() {
    GameManager::OnLevelEnd.Subscribe(this, [this](int earnedStars) { Routines::Start(this, LevelEnd(earnedStars)); });
    MoneyAnim = 0;
    AddedMoney = 0;
}

// For a level worth 100, three stars on a first clear give 50 + 2 x 25 = 100, while going from one
// paid star to three gives 2 x 25 = 50. A result that is no better than the paid one gives 0.
int EndLevelUI::LevelMoney(int money, int paidStars, int stars) {
    if (stars <= paidStars) return 0;
    const auto whole = static_cast<float>(money);
    const bool isFirstClear = paidStars == 0;
    const int quarters = stars - paidStars - (isFirstClear ? 1 : 0);
    const int forQuarters = RoundToInt(kOtherStarShare * whole * static_cast<float>(quarters));
    return isFirstClear ? RoundToInt(kFirstStarShare * whole + static_cast<float>(forQuarters)) : forQuarters;
}

Routine EndLevelUI::LevelEnd(int earnedStars) {
    AddedMoney = 0;
    confettiParticle->Play();
    window->SetActive(true);
    noThanks->SetActive(false);
    MoneyReward::ForgetShield();

    // Read before the new result is stored; otherwise the win would look already paid and earn
    // nothing. A worse result leaves the stored stars alone.
    const int paidStars = LevelPrefs::GetLevelStarsFinish(GameManager::CurrentMap, GameManager::CurrentLevelID);
    if (paidStars < earnedStars) {
        LevelPrefs::SetLevelStarsFinish(GameManager::CurrentMap, GameManager::CurrentLevelID, earnedStars);
    }

    const int money = GameManager::CurrentLevel->Money;
    if (GameManager::Instance->UseMap) {
        AddedMoney = LevelMoney(money, paidStars, earnedStars);
        // Noted as pending before the stars play, so the amount is already stored during the
        // animation; `NextLevel` sets it back to 0.
        Prefs::SetInt(MoneyUI::kPendingKey, AddedMoney);
        co_await ShowStars(money, paidStars, earnedStars);
    } else {
        MoneyUI::AddMoney(money);
        // Recorded as paid so that `PayAndLeave` adds only the difference: nothing for the plain
        // amount, or twice the money for the tripled one.
        AddedMoney = _paid = money;
    }

    if (AddedMoney == 0) {
        moneyStuff->SetActive(false);
        continueButton->SetActive(true);
    }
    co_await WaitRealSeconds(kNoThanksDelay);
    noThanks->SetActive(true);
}

Routine EndLevelUI::ShowStars(int money, int paidStars, int earnedStars) {
    // Runs to the larger count, so stars from a better earlier win are shown too. Those already
    // paid appear at full size at once and add no money.
    for (int index = 0; index < std::max(paidStars, earnedStars); ++index) {
        const Ref<Animation> star = stars.at(index);
        if (index < paidStars) {
            star->Owner().SetLocalScale(Vec3(1));
            continue;
        }
        star->Play();
        co_await WaitRealSeconds(star->Length() - kStarLead);
        OnStarPlaced();
        MoneyAnim += static_cast<float>(money) * (index == 0 ? kFirstStarShare : kOtherStarShare);
        const Vec2 center = star->Owner().Get<RectTransform>()->WorldCenter();
        Utils::CollectingEffect::Instance()->EffectScreenPos(center, kCoinsPerStar);
    }
}

void EndLevelUI::UI_NextLevel() {
    if (!_left) PayAndLeave(AddedMoney);
}

void EndLevelUI::UI_Reward() {
    if (_left) return;
    // Both amounts are captured by value, since `AddedMoney` is static and a new screen sets it to
    // 0, possibly before a late reward arrives.
    const int tripled = Utils::SaturatedProduct(AddedMoney, kVideoMultiple);
    const auto completed = [self = Ref(this), tripled, plain = AddedMoney](bool) {
        if (self && !self->_left) return self->PayAndLeave(tripled);
        // The reward came late, and the plain money has been paid.
        MoneyUI::AddMoney(tripled - plain);
    };
    // The second callback takes the plain path, which does nothing if the player has already left
    // or the screen is gone.
    Util::RewardController::ShowReward("Reward_end_level", completed, [self = Ref(this)] {
        if (self) self->UI_NextLevel();
    });
}

void EndLevelUI::PayAndLeave(int total) {
    _left = true;
    // Paid before `NextLevel` runs, because that clears the pending amount.
    MoneyUI::AddMoney(total - _paid);
    NextLevel();
}

void EndLevelUI::NextLevel() {
    Prefs::SetInt(MoneyUI::kPendingKey, 0);
    OnNextLevel();
}

void EarnedMoneyUI::Describe(Table<EarnedMoneyUI> table) {
    table.Field<&EarnedMoneyUI::format>("format");
    table.Field<&EarnedMoneyUI::multipler>("multipler");
}

void EarnedMoneyUI::Update() {
    // A multiplier of 1 follows the landing stars. Another value works from the final amount, so 3
    // with 50 added shows 150 even before the stars have landed.
    const std::string value = multipler != 1 ? fmt::format("{}", multipler * static_cast<float>(EndLevelUI::AddedMoney))
                                             : std::to_string(RoundToInt(EndLevelUI::MoneyAnim));
    Owner().Get<Label>()->SetText(FillIn(format, value));
}

} // namespace Game
