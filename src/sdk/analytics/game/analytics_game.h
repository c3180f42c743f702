#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/analytics.h"

namespace CorvunaSDK {

class IAnalyticsGameService;

/// Reports of level progress and screens.
class IAnalyticsGame {
public:
    using Text = std::string_view;

    virtual ~IAnalyticsGame() = default;

    virtual void NotifyLevelStart(int level, Text levelId, const Properties& data) = 0;
    virtual void NotifyLevelContinue(int level, Text levelId, const Properties& data) = 0;
    virtual void NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data) = 0;
    virtual void SendScreenShow(Text screenName, std::optional<int> levelNumber, const Properties& data) = 0;
    virtual void SendScreenAction(Text screenName, Text screenActionName, std::optional<int> levelNumber,
                                  const Properties& data) = 0;
};

/// Base of a provider's game adapter: decides by its rules which level reports go out, and under which names.
class AbstractAnalyticsGame : public IAnalyticsGame {
public:
    void NotifyLevelStart(int level, Text levelId, const Properties& data) override;
    void NotifyLevelContinue(int, Text, const Properties&) override {}
    void NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data) override;
    void SendScreenShow(Text, std::optional<int>, const Properties&) override {}
    void SendScreenAction(Text, Text, std::optional<int>, const Properties&) override {}

protected:
    struct Rules {
        /// Report a level again although the latest win was of it or of a later one. Always so in legacy mode.
        bool IgnoreLastNotifiedLevelCompleteValue;
        bool IsSendFailedLevelEventsEnabled;
        Text LevelStartEventName;
        Text LevelCompleteEventName;
        Text LevelFailEventName;
        /// Only multiples of this are reported, up to `MaxNotifyLevel`.
        int NotifyEveryNEvent;
        int MaxNotifyLevel;
    };

    AbstractAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics, const Rules& rules)
        : _analyticsGameService(gameService), _analytics(analytics), _rules(rules) {}

    virtual std::string GetLevelStartEventName(int level) const;
    virtual std::string GetLevelCompleteEventName(int level, bool completed) const;
    IAnalytics& Analytics() const { return _analytics; }

private:
    bool IsShouldNotify(int value, int maxValue) const;
    bool WasNotified(int level) const;

    IAnalyticsGameService& _analyticsGameService;
    IAnalytics& _analytics;
    Rules _rules;
};

} // namespace CorvunaSDK
