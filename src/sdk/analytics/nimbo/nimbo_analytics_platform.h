#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace NimboAnalyticsSDK {

/// The client's bridge to the native library of the system that it runs on.
class INimboAnalyticsPlatform {
public:
    using Text = std::string_view;

    /// One that does nothing on a system without the library.
    static std::unique_ptr<INimboAnalyticsPlatform> Create();
    virtual ~INimboAnalyticsPlatform() = default;

    virtual void Init(Text instanceName, Text apiKey, Text userId) = 0;
    virtual void EnableLog(Text instanceName, bool isDebug) = 0;
    virtual void SetTrackingOptions(Text instanceName, Text trackingOptionsJson) = 0;
    /// `propertiesJson` is empty for an event without properties.
    virtual void LogEvent(Text instanceName, Text evt, Text propertiesJson, bool outOfSession) = 0;
    virtual void SetAbProperties(Text instanceName, Text evt, Text propertiesJson) = 0;
    virtual void ClearAbProperties(Text instanceName) = 0;
    virtual void SetServer(Text instanceName, Text value) = 0;
    virtual void SetMinTimeBetweenSessionsMillis(Text instanceName, int64_t millis) = 0;
    virtual void SetLibraryName(Text instanceName, Text libraryName) = 0;
    virtual std::string GetLibraryVersion(Text instanceName) = 0;
    virtual void SetCoppaEnabled(Text instanceName, bool isEnabled) = 0;
    virtual void ForceSendEvents(Text instanceName) = 0;
};

} // namespace NimboAnalyticsSDK
