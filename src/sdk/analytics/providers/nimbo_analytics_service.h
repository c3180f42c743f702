#pragma once

#include "sdk/analytics/providers/analytics_service.h"

namespace CorvunaSDK {

/// The main provider, which gets every kind of report. It starts after AppsFlyer, whose id it takes for the user's.
class NimboAnalyticsService final : public AbstractAnalyticsService {
public:
    std::string ServiceName() const override { return "NimboAnalytics"; }
    int Priority() const override { return 0; }
    void SendEvent(std::string_view eventName, const Properties& properties) override;

    void SetAbProperties(std::string_view evt, const Properties& properties);
    void RemoveAbProperties();
    void SetMinTimeBetweenSessionsMillis(int64_t millis);

private:
    void StartService(bool isTrackingEnabled) override;
};

} // namespace CorvunaSDK
