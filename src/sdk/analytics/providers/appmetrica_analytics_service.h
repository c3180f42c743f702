#pragma once

#include <limits>

#include "sdk/analytics/providers/analytics_service.h"

namespace CorvunaSDK {

/// Gets every level and ad report, and sends each at once.
class AppMetricaAnalyticsService final : public AbstractAnalyticsService {
public:
    std::string ServiceName() const override { return "AppMetrica"; }
    int Priority() const override { return std::numeric_limits<int>::min(); }
    void SendEvent(std::string_view eventName, const Properties& properties) override;

private:
    void StartService(bool isTrackingEnabled) override;
};

} // namespace CorvunaSDK
