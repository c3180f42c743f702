#pragma once

#include "sdk/analytics/game/analytics_game.h"

namespace CorvunaSDK {

/// Reports every start, continuation and end of every level, with "level_number" and "level_id" ahead of the data.
class EveryLevelAnalyticsGame : public AbstractAnalyticsGame {
public:
    EveryLevelAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics);

    void NotifyLevelStart(int level, Text levelId, const Properties& data) override;
    void NotifyLevelContinue(int level, Text levelId, const Properties& data) override;
    void NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data) override;

private:
    Properties CreateLevelProperties(int level, Text levelId, const Properties& data) const;
};

/// Reports only the first win of levels 5, 10, 15 and 20, each under an event name of its own.
class MilestoneAnalyticsGame : public AbstractAnalyticsGame {
public:
    MilestoneAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics);

    void NotifyLevelStart(int, Text, const Properties&) override {}

private:
    std::string GetLevelCompleteEventName(int level, bool completed) const override;
};

/// The only adapter that reports screens too.
class NimboAnalyticsGame final : public EveryLevelAnalyticsGame {
public:
    using EveryLevelAnalyticsGame::EveryLevelAnalyticsGame;

    void SendScreenShow(Text screenName, std::optional<int> levelNumber, const Properties& data) override;
    void SendScreenAction(Text screenName, Text screenActionName, std::optional<int> levelNumber,
                          const Properties& data) override;
};

class AppMetricaAnalyticsGame final : public EveryLevelAnalyticsGame {
public:
    using EveryLevelAnalyticsGame::EveryLevelAnalyticsGame;
};

using FirebaseAnalyticsGame = MilestoneAnalyticsGame;
using AppsFlyerAnalyticsGame = MilestoneAnalyticsGame;

} // namespace CorvunaSDK
