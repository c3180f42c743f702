/*
 * Passes each level and screen report to the registered game adapters, then raises OnAnyEventSent.
 * Adapters call back into it for the legacy switch and the last win, which is kept in the platform
 * preferences. Heartbeat listeners and the start of collecting are passed on to the heartbeat
 * service. ResolveDependencies has to run before either the settings or the heartbeat service is
 * used.
 */
#include "sdk/analytics/game/analytics_game_service.h"

#include "platform/prefs.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/heartbeats/heartbeat_service.h"
#include "sdk/core/locator/service_locator.h"

namespace CorvunaSDK {

// Names the stored value on the device. With another text the last win of existing installs would
// no longer be found, and levels already won could be reported again.
constexpr std::string_view kLastCompletedKey = "CurrentNotifiedLevelCompleteKey";

void AnalyticsGameService::ResolveDependencies(IServiceLocator& locator) {
    _serviceLocator = &locator;
    _heartbeatService = locator.Resolve<IHeartbeatService>();
}

bool AnalyticsGameService::IsLegacyEventSystemEnabled() const {
    // Not kept from the creation: a report made while the privacy window is open creates this service before the
    // manager's settings are bound.
    const auto settings = _serviceLocator->Resolve<AnalyticsManagerSettings>();
    // Without bound settings legacy mode counts as off, so the comparison with the last win stays
    // in force.
    return settings && settings->UseLegacyEventSystem;
}

int AnalyticsGameService::LastNotifiedLevelCompleteValue() const {
    return Platform::Prefs::GetInt(kLastCompletedKey);
}

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) {
    // This service is an IAnalyticsGame itself; as its own adapter it would send each report back
    // to itself without end.
    if (analyticsGame.get() != this) _analyticsGame.Add(std::move(analyticsGame));
}

void AnalyticsGameService::AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) {
    _heartbeatService->RegisterHeartbeatListener(std::move(analyticsHeartbeats));
}

void AnalyticsGameService::StartHeartbeatsCollecting() {
    _heartbeatService->StartCollecting();
}

void AnalyticsGameService::NotifyLevelStart(int level, Text levelId, const Properties& data) {
    _analyticsGame.Send(&IAnalyticsGame::NotifyLevelStart, level, levelId, data);
    // Raised for the call, not for an event that went out: the adapters' rules may have held this
    // level back.
    OnAnyEventSent();
}

void AnalyticsGameService::NotifyLevelContinue(int level, Text levelId, const Properties& data) {
    _analyticsGame.Send(&IAnalyticsGame::NotifyLevelContinue, level, levelId, data);
    OnAnyEventSent();
}

void AnalyticsGameService::NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data) {
    _analyticsGame.Send(&IAnalyticsGame::NotifyLevelCompleted, level, levelId, completed, data);
    // Only now, so that every adapter has compared with the old value.
    if (completed) Platform::Prefs::SetInt(kLastCompletedKey, level);
    // Raised after the win is stored, so a handler that asks for the last win gets the new level.
    OnAnyEventSent();
}

void AnalyticsGameService::SendScreenShow(Text screenName, std::optional<int> levelNumber, const Properties& data) {
    _analyticsGame.Send(&IAnalyticsGame::SendScreenShow, screenName, levelNumber, data);
    OnAnyEventSent();
}

void AnalyticsGameService::SendScreenAction(Text screenName, Text screenActionName, std::optional<int> levelNumber,
                                            const Properties& data) {
    _analyticsGame.Send(&IAnalyticsGame::SendScreenAction, screenName, screenActionName, levelNumber, data);
    OnAnyEventSent();
}

} // namespace CorvunaSDK
