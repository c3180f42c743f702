/*
 * Connects the client to the native library, or to nothing. `Create` picks the implementation by
 * whether the platform offers a library, so the client can call its bridge without testing for
 * one. The forwarding bridge keeps no state of its own apart from the library reference; what
 * belongs to an instance is addressed by the name in each call. The other bridge accepts the same
 * calls and drops them.
 */
#include "sdk/analytics/nimbo/nimbo_analytics_platform.h"

#include "platform/services/nimbo_library.h"
#include "sdk/analytics/nimbo/nimbo_analytics.h"

namespace NimboAnalyticsSDK {
namespace {

using Platform::Services::INimboLibrary;

// Passes each call on under the library's own method names. Nothing is checked or converted here,
// so names and JSON must arrive ready for use.
class NimboAnalyticsAndroid final : public INimboAnalyticsPlatform {
public:
    explicit NimboAnalyticsAndroid(INimboLibrary& library) : _library(library) {}

    void Init(Text instanceName, Text apiKey, Text userId) override {
        _library.Init(instanceName, apiKey, userId);
        // Goes with every `Init`, under the same instance name, so the client has no separate call
        // for it.
        _library.EnableForegroundTracking(instanceName);
    }

    void EnableLog(Text instanceName, bool isDebug) override { _library.SetDebug(instanceName, isDebug); }

    void SetTrackingOptions(Text instanceName, Text trackingOptionsJson) override {
        _library.SetTrackingOptions(instanceName, trackingOptionsJson);
    }

    void LogEvent(Text instanceName, Text evt, Text propertiesJson, bool outOfSession) override {
        // An empty `propertiesJson` is passed on as it is, so the library has to accept it as an
        // event without properties.
        _library.LogEvent(instanceName, evt, propertiesJson, outOfSession);
    }

    void SetAbProperties(Text instanceName, Text evt, Text propertiesJson) override {
        _library.SetAbProperties(instanceName, evt, propertiesJson);
    }

    void ClearAbProperties(Text instanceName) override { _library.ClearAbProperties(instanceName); }

    void SetServer(Text instanceName, Text value) override { _library.SetServer(instanceName, value); }

    void SetMinTimeBetweenSessionsMillis(Text instanceName, int64_t millis) override {
        _library.SetMinTimeBetweenSessionsMillis(instanceName, millis);
    }

    void SetLibraryName(Text instanceName, Text libraryName) override {
        _library.SetLibraryName(instanceName, libraryName);
    }

    std::string GetLibraryVersion(Text instanceName) override { return _library.GetLibraryVersion(instanceName); }

    void SetCoppaEnabled(Text instanceName, bool isEnabled) override {
        // The library has a method for each state instead of a flag, so switching off is an
        // explicit call too.
        isEnabled ? _library.EnableCoppaControl(instanceName) : _library.DisableCoppaControl(instanceName);
    }

    void ForceSendEvents(Text instanceName) override { _library.UploadEvents(instanceName); }

private:
    // Not owned. The clients live as long as the process and keep their bridges, so the library
    // has to last as long.
    INimboLibrary& _library;
};

// Lets the game run the same analytics code on a system without the library; events sent through
// it are lost, not queued.
class NimboAnalyticsDummy final : public INimboAnalyticsPlatform {
public:
    void Init(Text, Text, Text) override {}
    void EnableLog(Text, bool) override {}
    void SetTrackingOptions(Text, Text) override {}
    void LogEvent(Text, Text, Text, bool) override {}
    void SetAbProperties(Text, Text, Text) override {}
    void ClearAbProperties(Text) override {}
    void SetServer(Text, Text) override {}
    void SetMinTimeBetweenSessionsMillis(Text, int64_t) override {}
    void SetLibraryName(Text, Text) override {}
    // Gives the version line in the client's `Init` something to show. Both version lines then
    // carry the same number, 1.8.3.
    std::string GetLibraryVersion(Text) override { return std::string(NimboAnalytics::PackageVersion); }
    void SetCoppaEnabled(Text, bool) override {}
    void ForceSendEvents(Text) override {}
};

} // namespace

std::unique_ptr<INimboAnalyticsPlatform> INimboAnalyticsPlatform::Create() {
    INimboLibrary* library = Platform::Services::NimboLibrary();
    // Decided once for each client, when it is constructed: a library that appears later is not
    // picked up by clients that already exist.
    if (!library) return std::make_unique<NimboAnalyticsDummy>();
    return std::make_unique<NimboAnalyticsAndroid>(*library);
}

} // namespace NimboAnalyticsSDK
