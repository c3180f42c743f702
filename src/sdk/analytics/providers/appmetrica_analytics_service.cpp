/*
 * Reports events to AppMetrica as a name with JSON text, and writes the same text to the SDK's
 * log. Events with a blank name are dropped without a message.
 */
#include "sdk/analytics/providers/appmetrica_analytics_service.h"

#include "platform/services/appmetrica.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/analytics_settings.h"
#include "sdk/core/values/common_utility.h"
#include "sdk/core/values/json_utility.h"

namespace CorvunaSDK {

using Platform::Services::AppMetrica;

void AppMetricaAnalyticsService::SendEvent(std::string_view eventName, const Properties& properties) {
    if (CommonUtility::IsBlank(eventName)) return;
    const std::string json = properties.IsEmpty() ? std::string() : JsonUtility::Serialize(properties);
    AppMetrica().ReportEvent(eventName, json);
    // Otherwise the event would wait in AppMetrica's buffer for the next batch.
    AppMetrica().SendEventsBuffer();
    Corvuna::Logger().LogEvent(ServiceName(), eventName, json);
}

void AppMetricaAnalyticsService::StartService(bool) {
    Corvuna::Logger().LogInfo("Initialize AppMetrica");
    AppMetrica().Activate(ServiceLocator().Resolve<AppMetricaSettings>()->ApiKey(), IsVerbose());
    // Reported right after activation, without waiting for any answer from the service.
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

} // namespace CorvunaSDK
