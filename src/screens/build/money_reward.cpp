/*
 * Counts lost rides per level index in the prefs and, when the scene first runs, turns that count
 * into at most one offer: money for a video, or a shield. A loss reaches Lose, which stores the
 * new count; the offers are chosen from it only in the next OnFirstRun. A taken shield is stored
 * as the index of its level, so later runs of that level switch shield mode on again until
 * ForgetShield or a shield on another level replaces the entry.
 */
#include "screens/build/money_reward.h"

#include "economy/rewards/reward_controller.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "foundation/saturating.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "game/track/scenery/outline.h"
#include "platform/prefs.h"
#include "screens/wallets/money_ui.h"
#include "sdk/remote_config/remote_config_service.h"

namespace Game {
namespace {

using Managers::LevelPrefs;
using Platform::Prefs;

constexpr const char* kShieldLevelKey = "RockReward";
constexpr const char* kFirstShieldKey = "FirstShield";
// Level indices start at 0, so "no shield" needs a value that no level has.
constexpr int kNoLevel = -1;
/// Nothing is offered until this level of world 0 is open.
constexpr int kFirstLevelWithOffers = 2;
constexpr int kFirstWorldMoney = 240, kLaterWorldMoney = 360;

std::string LoseKey(int levelId) {
    return fmt::format("Lose{0}", levelId);
}

} // namespace

void MoneyReward::Describe(Table<MoneyReward> table) {
    table.Order(1000);
    table.Field<&MoneyReward::FreeFirstShield>("FreeFirstShield");
    table.Field<&MoneyReward::showAfter>("showAfter");
    table.Field<&MoneyReward::showAfterBall>("showAfterBall");
    table.Required<&MoneyReward::moneyReward>("moneyReward");
    table.Required<&MoneyReward::moneyText>("moneyText");
    table.Field<&MoneyReward::textFormat>("textFormat");
    table.Required<&MoneyReward::ballReward>("ballReward");
    table.Field<&MoneyReward::OnFreeShield>("OnFreeShield");
    table.Field<&MoneyReward::OnEndFreeShield>("OnEndFreeShield");
    table.Field<&MoneyReward::remoteIncrementKey>("remoteIncrementKey");
    table.Method<&MoneyReward::UI_ShowReward>("UI_ShowReward");
    table.Method<&MoneyReward::UI_ShowRewardBall>("UI_ShowRewardBall");
}

int MoneyReward::LoseCount(int levelId) {
    return Prefs::GetInt(LoseKey(levelId));
}

void MoneyReward::ForgetShield() {
    Prefs::SetInt(kShieldLevelKey, kNoLevel);
}

void MoneyReward::ActivateChit(bool on) {
    UseChit = on;
    OnUseChit(on);
}

void MoneyReward::OnCreate() {
    // A shield trigger may have been running when the last scene ended.
    UseChit = false;
    GameManager::OnLevelLose.Subscribe(this, &MoneyReward::Lose);
    _incrementPerLevel = static_cast<int>(CorvunaSDK::RemoteConfigService::GetLong(remoteIncrementKey));
}

void MoneyReward::OnFirstRun() {
    _loseCount = LoseCount(GameManager::CurrentLevelID);
    // Leaves both offers as the scene has them and raises no OnUseChit.
    if (LevelPrefs::GetMaxLevel(0) < kFirstLevelWithOffers) return;

    const bool taken = Prefs::GetInt(kShieldLevelKey, kNoLevel) == GameManager::CurrentLevelID;
    const bool offerShield = !taken && _loseCount >= showAfterBall;
    // With showAfter 2 and showAfterBall 4, losses 2 and 3 show the money and 4 or more the
    // shield. Once the shield is taken, neither shows at 4.
    moneyReward->SetActive(showAfter <= _loseCount && _loseCount < showAfterBall);
    if (offerShield && IsShieldFree()) OnFreeShield.Invoke();
    ballReward->SetActive(offerShield);

    const std::int64_t reached = LevelPrefs::GetMaxLevel(GameManager::CurrentMap);
    // The sum is made in 64 bits and only then cut to an int. In world 0 with an increment of 10
    // and 5 as the highest level it is 10 * 5 + 240 = 290.
    _moneyReward = Utils::Saturated(_incrementPerLevel * reached +
                                    (GameManager::CurrentMap == 0 ? kFirstWorldMoney : kLaterWorldMoney));
    moneyText->SetText(FillIn(textFormat, std::to_string(_moneyReward)));

    if (taken) VornOutline::OutlineSystem::Disable = false;
    ActivateChit(taken);
}

void MoneyReward::Lose() {
    _loseCount = Utils::SaturatedSum(_loseCount, 1);
    Prefs::SetInt(LoseKey(GameManager::CurrentLevelID), _loseCount);
}

bool MoneyReward::IsShieldFree() const {
    return FreeFirstShield && Prefs::GetInt(kFirstShieldKey) == 0;
}

void MoneyReward::UI_ShowReward() {
    // Holds the offer and the amount instead of this component, so the money is still paid if the
    // scene has changed during the video.
    Util::RewardController::ShowReward("MoneyReward", [offer = moneyReward, amount = _moneyReward](bool) {
        if (offer) offer->SetActive(false);
        MoneyUI::AddMoney(amount);
    });
}

void MoneyReward::UI_ShowRewardBall() {
    if (IsShieldFree()) {
        TakeShield(ConstructAnal::Reason::Free);
        // From here on IsShieldFree is false, so the next shield goes through the video below.
        Prefs::SetInt(kFirstShieldKey, 1);
        return OnEndFreeShield.Invoke();
    }
    Util::RewardController::ShowReward("BallReward", [self = Ref(this)](bool byTicket) {
        if (self) self->TakeShield(ConstructAnal::RewardReason(byTicket));
    });
}

void MoneyReward::TakeShield(ConstructAnal::Reason reason) {
    // Set before the events, so that their listeners already read shield mode as on.
    UseChit = true;
    UsedShield(reason);
    OnUseChit(true);
    VornOutline::OutlineSystem::Disable = false;
    ballReward->SetActive(false);
    Prefs::SetInt(kShieldLevelKey, GameManager::CurrentLevelID);
}

} // namespace Game
