/*
 * Looks the logging settings up on each call, so `ResolveDependencies` must have run and
 * `LoggingSettings` must be bound.
 */
#include "sdk/analytics/providers/analytics_service.h"

#include "sdk/core/settings/core_settings.h"

namespace CorvunaSDK {

bool AbstractAnalyticsService::IsVerbose() const {
    return _serviceLocator->Resolve<LoggingSettings>()->IsExternalSdkInfoLogEnabled();
}

} // namespace CorvunaSDK
