/*
 * Hands each event to the analytics service and then, in the same call, to the local listeners.
 */
#include "telemetry/anal_events_manager.h"

#include "sdk/analytics/nimbo/nimbo_analytics.h"

namespace Game {

void AnalEventsManager::SendEvent(const std::string& evt, const CorvunaSDK::Properties& properties) {
    NimboAnalyticsSDK::NimboAnalytics::Instance().SendEvent(evt, properties);
    RisedEvent(evt, properties);
}

} // namespace Game
