/*
 * Forwards events, test properties and the session setting to the one shared NimboAnalytics
 * client, and configures that client at the start. The service keeps no state of its own here, so
 * anything else that uses NimboAnalytics::Instance() sees the same settings.
 */
#include "sdk/analytics/providers/nimbo_analytics_service.h"

#include "platform/services/appsflyer.h"
#include "sdk/analytics/nimbo/nimbo_analytics.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/analytics_settings.h"

namespace CorvunaSDK {

using NimboAnalyticsSDK::NimboAnalytics;

void NimboAnalyticsService::SendEvent(std::string_view eventName, const Properties& properties) {
    NimboAnalytics::Instance().SendEvent(eventName, properties);
    Corvuna::Logger().LogEvent(ServiceName(), eventName, properties);
}

void NimboAnalyticsService::SetAbProperties(std::string_view evt, const Properties& properties) {
    NimboAnalytics::Instance().SetAbProperties(evt, properties);
}

void NimboAnalyticsService::RemoveAbProperties() {
    NimboAnalytics::Instance().RemoveAbProperties();
}

void NimboAnalyticsService::SetMinTimeBetweenSessionsMillis(int64_t millis) {
    NimboAnalytics::Instance().SetMinTimeBetweenSessionsMillis(millis);
}

void NimboAnalyticsService::StartService(bool) {
    Corvuna::Logger().LogInfo("Initialize NimboAnalytics");
    const auto settings = ServiceLocator().Resolve<NimboAnalyticsSettings>();
    NimboAnalytics& client = NimboAnalytics::Instance();
    // The server, logging and privacy settings are given to the client before Init, so that it
    // starts with them in place.
    client.SetServer(settings->PlatformServerName());
    client.EnableLog(IsVerbose());
    client.SetPrivacyRestrictionCoppa(false);
    // The AppsFlyer id is read once, at this moment; an id that appears later is not passed on
    // from here.
    client.Init(settings->PlatformApiKey(), Platform::Services::AppsFlyer().GetAppsFlyerId());
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

} // namespace CorvunaSDK
