/*
 * Defines what each kind of adapter sends. EveryLevelAnalyticsGame opens the base class's filters
 * and puts the level number and id into the data before the base sends it. MilestoneAnalyticsGame
 * narrows the rules to a few wins and adds the level to the event name. NimboAnalyticsGame builds
 * on the first and sends screen events directly, past the level rules.
 */
#include "sdk/analytics/game/game_adapters.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/type_name.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {
namespace {

constexpr std::string_view kLevelNumber = "level_number";

// Only warns: the callers send the event in either case. Names are compared exactly, so "Win"
// gives no warning.
void WarnOfMissingLevel(std::string_view operation, std::string_view screen, std::optional<int> levelNumber) {
    if (levelNumber || (screen != "game" && screen != "win" && screen != "lose")) return;
    Corvuna::Logger().LogWarning(fmt::format("{}: Please pass level argument for {} screen!", operation, screen));
}

// The entries passed in win over equal keys in the data, since Add is told not to overwrite. The
// level is set last and does replace one from the data: with levelNumber 7, a "level_number" of 3
// in the data becomes 7. Without levelNumber the 3 stays.
Properties ScreenProperties(Properties properties, const Properties& data, std::optional<int> levelNumber) {
    CommonUtility::Add(properties, data, /*overwrite=*/false);
    if (levelNumber) properties.Set(kLevelNumber, *levelNumber);
    return properties;
}

} // namespace

// Step 1 and the largest int let every level through the number test, and the first rule turns off
// the comparison with the last win, so replays are reported too.
EveryLevelAnalyticsGame::EveryLevelAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics)
    : AbstractAnalyticsGame(gameService, analytics,
                            {.IgnoreLastNotifiedLevelCompleteValue = true,
                             .IsSendFailedLevelEventsEnabled = true,
                             .LevelStartEventName = "game_start_level",
                             .LevelCompleteEventName = "game_complete_level",
                             .LevelFailEventName = "game_fail_level",
                             .NotifyEveryNEvent = 1,
                             .MaxNotifyLevel = std::numeric_limits<int>::max()}) {}

void EveryLevelAnalyticsGame::NotifyLevelStart(int level, Text levelId, const Properties& data) {
    // The base sends only the data it is given, so the level number and id have to be in it by
    // now.
    AbstractAnalyticsGame::NotifyLevelStart(level, levelId, CreateLevelProperties(level, levelId, data));
}

void EveryLevelAnalyticsGame::NotifyLevelContinue(int level, Text levelId, const Properties& data) {
    // Sent directly, because the base class's version does nothing and no rule covers
    // continuations.
    Analytics().SendEvent("game_continue_level", CreateLevelProperties(level, levelId, data));
}

void EveryLevelAnalyticsGame::NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data) {
    AbstractAnalyticsGame::NotifyLevelCompleted(level, levelId, completed, CreateLevelProperties(level, levelId, data));
}

Properties EveryLevelAnalyticsGame::CreateLevelProperties(int level, Text levelId, const Properties& data) const {
    Properties properties;
    properties.Set(kLevelNumber, level);
    // Stored as text in both cases: level 12 with a blank id gives "12", while "level_number"
    // holds the number 12.
    properties.Set("level_id", CommonUtility::IsBlank(levelId) ? std::to_string(level) : std::string(levelId));
    for (const auto& [key, value] : data) {
        // Add refuses a key that is already there, so the data can't replace the two level
        // entries. The clash is logged and the other entries still go out.
        if (properties.Add(key, value)) continue;
        Corvuna::Logger().LogError(fmt::format("{} already contain key {}", Engine::TypeName(typeid(*this)), key));
    }
    return properties;
}

// The empty names are never sent: starts are overridden to do nothing, and failures are turned
// away by the rule before a name is asked for. In legacy mode a repeated win of a milestone level
// is sent again.
MilestoneAnalyticsGame::MilestoneAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics)
    : AbstractAnalyticsGame(gameService, analytics,
                            {.IgnoreLastNotifiedLevelCompleteValue = false,
                             .IsSendFailedLevelEventsEnabled = false,
                             .LevelStartEventName = {},
                             .LevelCompleteEventName = "af_level_achieved",
                             .LevelFailEventName = {},
                             .NotifyEveryNEvent = 5,
                             .MaxNotifyLevel = 20}) {}

std::string MilestoneAnalyticsGame::GetLevelCompleteEventName(int level, bool completed) const {
    // A win of level 10 becomes "af_level_achieved10".
    return AbstractAnalyticsGame::GetLevelCompleteEventName(level, completed) + std::to_string(level);
}

void NimboAnalyticsGame::SendScreenShow(Text screenName, std::optional<int> levelNumber, const Properties& data) {
    WarnOfMissingLevel("SendScreenShow", screenName, levelNumber);
    Analytics().SendEvent("screen_show", ScreenProperties({{"screen", screenName}}, data, levelNumber));
}

void NimboAnalyticsGame::SendScreenAction(Text screenName, Text screenActionName, std::optional<int> levelNumber,
                                          const Properties& data) {
    WarnOfMissingLevel("SendScreenAction", screenName, levelNumber);
    Analytics().SendEvent("screen_action",
                          ScreenProperties({{"screen", screenName}, {"action", screenActionName}}, data, levelNumber));
}

} // namespace CorvunaSDK
