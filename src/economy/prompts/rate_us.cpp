/*
 * Decides on each level load whether to open the review prompt, and remembers in the prefs that it
 * was answered. The store's review data is requested ahead of time and kept until the player
 * agrees.
 */
#include "economy/prompts/rate_us.h"

#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "platform/services/store_review.h"
#include "screens/build/money_reward.h"

namespace Game {
namespace {

using Platform::Services::ReviewInfo;
using Platform::Services::ReviewManager;

constexpr const char* kAnsweredKey = "LaterPressed";
/// The level index that asks after its first loss, and the one that asks until it gets an answer.
constexpr int kLevelAfterLoss = 2, kLevelUntilAnswered = 3;

} // namespace

void RateUs::Describe(Table<RateUs> table) {
    table.Order(-2);
    table.Required<&RateUs::laterButton>("laterButton");
    table.Required<&RateUs::mainPanel>("mainPanel");
    table.Method<&RateUs::ClickedYes>("ClickedYes");
    table.Method<&RateUs::ClickedLater>("ClickedLater");
    table.Method<&RateUs::OpenAndroidReview>("OpenAndroidReview");
}

bool RateUs::MadeChoose() {
    return Platform::Prefs::GetInt(kAnsweredKey) == 1;
}

void RateUs::OnCreate() {
    GameManager::OnLevelLoaded.Subscribe(this, &RateUs::CheckOpen);
    laterButton->Clicked().Subscribe(this, &RateUs::ClickedLater);
}

void RateUs::OnFirstRun() {
    // The reply comes through a callback that may outlive the scene, hence the Ref. Until it
    // arrives, OpenAndroidReview has nothing to launch.
    ReviewManager().RequestReviewFlow([self = Ref(this)](Shared<ReviewInfo> info) {
        if (self) self->_playReviewInfo = std::move(info);
    });
}

void RateUs::CheckOpen() {
    if (GameManager::CurrentMap != 0) return;
    const int level = GameManager::CurrentLevelID;
    const int losses = MoneyReward::LoseCount(level);
    Log::Debug("等级{}ATTEMPT FOR RATE{}", level, losses);
    // Level index 2 asks only while its loss count is exactly 1, whatever was answered before.
    // Level index 3 asks on every load, with or without a loss, until an answer is stored.
    if ((level == kLevelAfterLoss && losses == 1) || (level == kLevelUntilAnswered && !MadeChoose()))
        mainPanel->SetActive(true);
}

void RateUs::ClickedYes() {
    // Closes the panel and stores the answer first, so a yes counts even when no review is ready.
    ClickedLater();
    OpenAndroidReview();
}

void RateUs::ClickedLater() {
    mainPanel->SetActive(false);
    Platform::Prefs::SetInt(kAnsweredKey, 1);
}

void RateUs::OpenAndroidReview() {
    if (!_playReviewInfo) return;
    ReviewManager().LaunchReviewFlow(*_playReviewInfo, [self = Ref(this)] {
        // Drops the used review data, so further calls return early; only OnFirstRun requests it
        // anew.
        if (self) self->_playReviewInfo.reset();
    });
}

} // namespace Game
