/*
 * These functions turn the course of a level into analytics events: build events go straight to
 * `NimboAnalytics`, ride events through `CommonEvents`. Each one is stamped with the world's name
 * and the two telemetry ids, so a `GameManager` instance must exist when it is sent.
 */
#include "game/flow/level_reports.h"

#include "foundation/saturating.h"
#include "game/flow/game_manager.h"
#include "game/flow/levels_list.h"
#include "sdk/analytics/common_events.h"
#include "sdk/analytics/nimbo/nimbo_analytics.h"
#include "telemetry/anal_utils.h"

namespace Game::LevelReports {
namespace {

using CorvunaSDK::CommonEvents;
using CorvunaSDK::Properties;
using NimboAnalyticsSDK::NimboAnalytics;

// Levels count from 0 in the game but from 1 in the reports.
int LevelNumber() {
    return GameManager::CurrentLevelID + 1;
}

// The default argument is evaluated anew at each call, so an event carries the `BID` of that
// moment.
Properties Stamped(Properties properties, int bid = AnalUtils::BID) {
    properties.Set("location", GameManager::Instance->CurrentWorld().AnalName);
    properties.Set("lid", AnalUtils::LID);
    properties.Set("bid", bid);
    return properties;
}

} // namespace

void BuildStarted(int attempts) {
    NimboAnalytics::Instance().SendEvent("start_build_car",
                                         Stamped({{"level_number", LevelNumber()}, {"count_attempts", attempts}}));
}

void BuildEnded(int attempts, std::string_view placement) {
    NimboAnalytics::Instance().SendEvent(
        "end_build_car",
        Stamped({{"level_number", LevelNumber()}, {"count_attempts", attempts}, {"placement", placement}}));
}

// The build counter grows when the ride's own telemetry starts, a moment from now.
void RideStarted() {
    // With `BID` at 7 the ride's start is stamped 8; at the top of the range the sum stays there
    // instead of overflowing.
    const int rideBid = Utils::SaturatedSum(AnalUtils::BID, 1);
    CommonEvents::NotifyLevelStart(LevelNumber(), std::to_string(LevelNumber()), Stamped({}, rideBid));
}

void RideEnded(bool won) {
    CommonEvents::NotifyLevelCompleted(LevelNumber(), std::to_string(LevelNumber()), won, Stamped({}));
}

} // namespace Game::LevelReports
