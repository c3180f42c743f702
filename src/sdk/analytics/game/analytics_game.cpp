/*
 * Filters level reports by the adapter's rules and sends those that pass under names from the
 * rules or an override. A start is tested by its level number alone, an end also by the last win
 * and the rule on failures. The level id is ignored here, so a derived adapter that wants it sent
 * must put it into the data.
 */
#include "sdk/analytics/game/analytics_game.h"

#include "sdk/analytics/game/analytics_game_service.h"

namespace CorvunaSDK {

void AbstractAnalyticsGame::NotifyLevelStart(int level, Text, const Properties& data) {
    if (IsShouldNotify(level, _rules.MaxNotifyLevel)) _analytics.SendEvent(GetLevelStartEventName(level), data);
}

void AbstractAnalyticsGame::NotifyLevelCompleted(int level, Text, bool completed, const Properties& data) {
    if (!IsShouldNotify(level, _rules.MaxNotifyLevel) || WasNotified(level)) return;
    if (!completed && !_rules.IsSendFailedLevelEventsEnabled) return;
    _analytics.SendEvent(GetLevelCompleteEventName(level, completed), data);
}

std::string AbstractAnalyticsGame::GetLevelStartEventName(int) const {
    return std::string(_rules.LevelStartEventName);
}

std::string AbstractAnalyticsGame::GetLevelCompleteEventName(int, bool completed) const {
    return std::string(completed ? _rules.LevelCompleteEventName : _rules.LevelFailEventName);
}

bool AbstractAnalyticsGame::IsShouldNotify(int value, int maxValue) const {
    const int step = _rules.NotifyEveryNEvent;
    // With step 5 and maximum 20, level 10 passes, 12 fails and 25 is too high. Step 0 avoids a
    // division by zero and lets only level 0 through.
    return value <= maxValue && (step == 0 ? value : value % step) == 0;
}

bool AbstractAnalyticsGame::WasNotified(int level) const {
    if (_rules.IgnoreLastNotifiedLevelCompleteValue || _analyticsGameService.IsLegacyEventSystemEnabled()) return false;
    // With 10 stored, levels 5 and 10 are held back and 15 passes.
    return level <= _analyticsGameService.LastNotifiedLevelCompleteValue();
}

} // namespace CorvunaSDK
