#pragma once

#include "sdk/analytics/providers/analytics_service.h"

namespace CorvunaSDK {

class AppsFlyerListener;

/// Gets level and ad milestones and ad revenue, and tells which campaign brought the installation.
class AppsFlyerAnalyticsService final : public AbstractAnalyticsService {
public:
    std::string ServiceName() const override { return "AppsFlyer"; }
    int Priority() const override { return -1; }
    void SendEvent(std::string_view eventName, const Properties& properties) override;

    static constexpr std::string_view ListenerObjectName = "AppsFlyerListener";

    /// Sets the service up without starting it; its installer calls this before the player has consented.
    void PreInitialize();
    bool IsAdMobEnabled() const;

private:
    void StartService(bool isTrackingEnabled) override;

    Engine::Ref<AppsFlyerListener> _appsFlyerListener;
};

} // namespace CorvunaSDK
