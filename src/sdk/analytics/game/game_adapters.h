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

/// Reports only wins of levels 5, 10, 15 and 20 that follow the win of a lower level, each under a name of its own.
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

class FirebaseAnalyticsGame final : public MilestoneAnalyticsGame {
public:
    using MilestoneAnalyticsGame::MilestoneAnalyticsGame;
};

class AppsFlyerAnalyticsGame final : public MilestoneAnalyticsGame {
public:
    using MilestoneAnalyticsGame::MilestoneAnalyticsGame;
};

} // namespace CorvunaSDK
