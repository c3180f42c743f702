#pragma once

#include <limits>

#include "sdk/analytics/providers/analytics_service.h"

namespace CorvunaSDK {

/// Gets level and ad milestones and ad revenue. Its start opens the way for the remote configuration.
class FirebaseAnalyticsService final : public AbstractAnalyticsService {
public:
    std::string ServiceName() const override { return "Firebase"; }
    int Priority() const override { return std::numeric_limits<int>::max(); }
    void SendEvent(std::string_view eventName, const Properties& properties) override;

    /// Raised just before a successful start is reported.
    static inline Engine::Event<> OnFirebaseDependenciesReady;

private:
    void StartService(bool isTrackingEnabled) override;
    void OnDependenciesChecked(const std::string& status);
    void ApplyLogLevel() const;
};

} // namespace CorvunaSDK
