#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Services {

/// The native library of the Nimbo analytics service. It queues, batches and uploads by itself, per named instance.
class INimboLibrary {
public:
    using Text = std::string_view;

    virtual ~INimboLibrary() = default;

    virtual void Init(Text instance, Text apiKey, Text userId) = 0;
    virtual void EnableForegroundTracking(Text instance) = 0;
    virtual void SetDebug(Text instance, bool isDebug) = 0;
    virtual void SetTrackingOptions(Text instance, Text optionsJson) = 0;
    /// `propertiesJson` is a JSON object, or empty for an event without properties.
    virtual void LogEvent(Text instance, Text event, Text propertiesJson, bool outOfSession) = 0;
    /// The library attaches these to every later event, until they are cleared.
    virtual void SetAbProperties(Text instance, Text event, Text propertiesJson) = 0;
    virtual void ClearAbProperties(Text instance) = 0;
    virtual void SetServer(Text instance, Text server) = 0;
    virtual void SetMinTimeBetweenSessionsMillis(Text instance, int64_t milliseconds) = 0;
    virtual void SetLibraryName(Text instance, Text libraryName) = 0;
    virtual std::string GetLibraryVersion(Text instance) = 0;
    virtual void EnableCoppaControl(Text instance) = 0;
    virtual void DisableCoppaControl(Text instance) = 0;
    virtual void UploadEvents(Text instance) = 0;
};

/// Null on a system for which the service has no library.
INimboLibrary* NimboLibrary();

} // namespace Platform::Services
