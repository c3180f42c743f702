#pragma once

#include "sdk/analytics/providers/appmetrica_analytics_service.h"
#include "sdk/core/corvuna.h"

namespace SDK {

class AppMetricaProvider {
public:
    /// Null, and looked for again next time, while the SDK has no such service.
    static std::shared_ptr<CorvunaSDK::AppMetricaAnalyticsService> Instance() {
        static std::shared_ptr<CorvunaSDK::AppMetricaAnalyticsService> service;
        if (!service) service = CorvunaSDK::Corvuna::ServiceLocator().Resolve<CorvunaSDK::AppMetricaAnalyticsService>();
        return service;
    }
};

} // namespace SDK
