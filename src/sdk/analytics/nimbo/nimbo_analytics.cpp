#include "sdk/analytics/nimbo/nimbo_analytics.h"

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/services/nimbo_library.h"
#include "sdk/core/values/json_utility.h"

namespace NimboAnalyticsSDK {
namespace {

using CorvunaSDK::JsonUtility::Serialize;
using Platform::Services::NimboLibrary;

constexpr std::string_view kDefaultInstance = "$default_instance";

struct Instances {
    std::mutex InstanceLock;
    std::map<std::string, std::unique_ptr<NimboAnalytics>> ByName;
};

/// Writes a line that begins with the client's name, in debug builds only.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (!Platform::Device::IsDebugBuild()) return;
    Engine::Log::Info("{}{}", NimboAnalytics::SdkName, fmt::format(format, std::forward<Args>(args)...));
}

std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

NimboAnalytics& NimboAnalytics::GetInstance(Text instanceName) {
    const std::string name(instanceName.empty() ? kDefaultInstance : instanceName);
    auto& instances = Engine::Immortal<Instances>();
    const std::lock_guard lock(instances.InstanceLock);
    std::unique_ptr<NimboAnalytics>& client = instances.ByName[name];
    if (!client) client.reset(new NimboAnalytics(name));
    return *client;
}

NimboAnalytics::NimboAnalytics(std::string instanceName) : _instanceName(std::move(instanceName)) {
    NimboLibrary().SetLibraryName(_instanceName, LibraryName);
}

void NimboAnalytics::Init(Text apiKey, Text trackingID) {
    Log(" Package version: {}", PackageVersion);
    Log(" Native library version: {}", NimboLibrary().GetLibraryVersion(_instanceName));
    Log(" apiKey: {}  trackingID: {}", apiKey.empty() ? "not set" : "set", trackingID);
    NimboLibrary().Init(_instanceName, apiKey, trackingID);
    NimboLibrary().EnableForegroundTracking(_instanceName);
}

void NimboAnalytics::EnableLog(bool value) {
    Log(": EnableLog {}", FlagText(value));
    NimboLibrary().SetDebug(_instanceName, value);
}

void NimboAnalytics::SetTrackingOptions(const std::map<std::string, bool>& trackingOptions) {
    Properties options;
    for (const auto& [option, isOn] : trackingOptions) options.Set(option, isOn);
    const std::string json = Serialize(options);
    Log(" setting tracking options {}", json);
    NimboLibrary().SetTrackingOptions(_instanceName, json);
}

void NimboAnalytics::SetServer(Text value) {
    Log(":  SetServer {}", value);
    NimboLibrary().SetServer(_instanceName, value);
}

void NimboAnalytics::SetMinTimeBetweenSessionsMillis(int64_t value) {
    Log(":  minTimeBetweenSessionsMillis {}", value);
    NimboLibrary().SetMinTimeBetweenSessionsMillis(_instanceName, value);
}

void NimboAnalytics::SetPrivacyRestrictionCoppa(bool value) {
    if (value) {
        Log(": COPPA enabled");
        NimboLibrary().EnableCoppaControl(_instanceName);
    } else {
        Log(": disableCoppaControl");
        NimboLibrary().DisableCoppaControl(_instanceName);
    }
}

void NimboAnalytics::SendEvent(Text evt) {
    Log(" sendEvent {}", evt);
    NimboLibrary().LogEvent(_instanceName, evt, {}, /*outOfSession=*/false);
}

void NimboAnalytics::SendEvent(Text evt, const Properties& properties) {
    const std::string json = Serialize(properties);
    Log(" sendEvent {} with properties {}", evt, json);
    NimboLibrary().LogEvent(_instanceName, evt, json, /*outOfSession=*/false);
}

void NimboAnalytics::SendEvent(Text evt, const Properties& properties, bool outOfSession) {
    const std::string json = Serialize(properties);
    Log(" sendEvent {} with properties {} and outOfSession {}", evt, json, FlagText(outOfSession));
    NimboLibrary().LogEvent(_instanceName, evt, json, outOfSession);
}

void NimboAnalytics::ForceSendEvents() {
    Log(": Forced events uploading");
    NimboLibrary().UploadEvents(_instanceName);
}

void NimboAnalytics::SetAbProperties(Text evt, const Properties& properties) {
    NimboLibrary().SetAbProperties(_instanceName, evt, Serialize(properties));
}

void NimboAnalytics::RemoveAbProperties() {
    Log(": Remove Ab Properties");
    NimboLibrary().ClearAbProperties(_instanceName);
}

} // namespace NimboAnalyticsSDK
