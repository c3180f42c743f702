#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/analytics/nimbo/nimbo_analytics_platform.h"
#include "sdk/core/values/value.h"

namespace NimboAnalyticsSDK {

using CorvunaSDK::Properties;

/// The client of the Nimbo analytics service. It turns properties into JSON during each call and hands them to the
/// service's native library, which queues and uploads. The SDK's provider starts it; the game's telemetry sends
/// through it directly. Only `GetInstance` may be called off the main thread.
class NimboAnalytics {
public:
    using Text = std::string_view;

    static constexpr Text SdkName = "NIMBOANALYTICS";
    static constexpr Text PackageVersion = "1.8.3";
    static constexpr Text LibraryName = "nimbo-cpp";

    /// The default client.
    static NimboAnalytics& Instance() { return GetInstance({}); }
    /// One client for each name, alive as long as the process. An empty name means the default client.
    static NimboAnalytics& GetInstance(Text instanceName);

    NimboAnalytics(const NimboAnalytics&) = delete;
    NimboAnalytics& operator=(const NimboAnalytics&) = delete;

    void Init(Text apiKey, Text trackingID);
    /// Switches the native library's log. The client's own lines appear in debug builds only.
    void EnableLog(bool value);
    void SetTrackingOptions(const std::map<std::string, bool>& trackingOptions);
    void SetServer(Text value);
    void SetMinTimeBetweenSessionsMillis(int64_t value);
    void SetPrivacyRestrictionCoppa(bool value);

    void SendEvent(Text evt);
    void SendEvent(Text evt, const Properties& properties);
    void SendEvent(Text evt, const Properties& properties, bool outOfSession);
    /// Asks the library to upload what it holds at once.
    void ForceSendEvents();

    /// The test groups that the library attaches to the events that follow.
    void SetAbProperties(Text evt, const Properties& properties);
    void RemoveAbProperties();

private:
    explicit NimboAnalytics(std::string instanceName);

    std::string _instanceName;
    std::unique_ptr<INimboAnalyticsPlatform> _nimboAnalytics = INimboAnalyticsPlatform::Create();
};

} // namespace NimboAnalyticsSDK
