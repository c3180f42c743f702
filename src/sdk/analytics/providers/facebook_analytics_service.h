#pragma once

#include <limits>

#include "sdk/analytics/providers/analytics_service.h"

namespace CorvunaSDK {

namespace FacebookSDKConstants {
/// Limited data use.
inline std::vector<std::string> DataProcessingStrings() {
    return {"LDU"};
}
} // namespace FacebookSDKConstants

/// Counts app activations. It takes no events: `SendEvent` logs an error.
class FacebookAnalyticsService final : public AbstractAnalyticsService {
public:
    std::string ServiceName() const override { return "Facebook"; }
    int Priority() const override { return std::numeric_limits<int>::max(); }
    void SendEvent(std::string_view eventName, const Properties& properties) override;

    void SetFBAdvertiserTracking(bool value);

private:
    void StartService(bool isTrackingEnabled) override;
    void OnSdkInitialized(bool isTrackingEnabled);
};

} // namespace CorvunaSDK
