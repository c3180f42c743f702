#pragma once

#include <limits>

#include "sdk/analytics/providers/analytics_service.h"

namespace CorvunaSDK {

/// Watches sessions and ad impressions by itself. It takes no events: `SendEvent` logs an error.
class GameAnalyticsService final : public AbstractAnalyticsService {
public:
    std::string ServiceName() const override { return "GameAnalytics"; }
    int Priority() const override { return std::numeric_limits<int>::max(); }
    void SendEvent(std::string_view eventName, const Properties& properties) override;

private:
    void StartService(bool isTrackingEnabled) override;
};

} // namespace CorvunaSDK
