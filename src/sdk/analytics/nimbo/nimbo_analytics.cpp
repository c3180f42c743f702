/*
 * Keeps one client for each name and forwards its calls to a platform bridge, passing the instance
 * name every time so that the library can tell the clients apart. Properties become JSON before
 * the bridge is called, so the caller may change them as soon as the method returns. The lock
 * covers just the lookup and creation of clients; the sending and configuring methods take none.
 */
#include "sdk/analytics/nimbo/nimbo_analytics.h"

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "platform/device.h"
#include "sdk/core/values/json_utility.h"

namespace NimboAnalyticsSDK {
namespace {

using CorvunaSDK::Value;
using CorvunaSDK::JsonUtility::Serialize;

constexpr std::string_view kDefaultInstance = "$default_instance";

// `InstanceLock` guards `ByName`. The clients are held by pointer, so the references given out
// stay valid while the map grows.
struct Instances {
    std::mutex InstanceLock;
    std::map<std::string, std::unique_ptr<NimboAnalytics>> ByName;
};

/// Writes a line that begins with the client's name, in debug builds only.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    // Tested before formatting, which release builds thus skip. The arguments are evaluated by the
    // caller all the same, so `Init` asks the library for its version in every build.
    if (!Platform::Device::IsDebugBuild()) return;
    Engine::Log::Info("{}{}", NimboAnalytics::SdkName, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace

NimboAnalytics& NimboAnalytics::GetInstance(Text instanceName) {
    const std::string name(instanceName.empty() ? kDefaultInstance : instanceName);
    auto& instances = Engine::Immortal<Instances>();
    // Held while a client is constructed, so two threads that ask for the same new name get the
    // same client. The mutex is not recursive: the constructor and the bridge's `Create` must not
    // call `GetInstance`.
    const std::lock_guard lock(instances.InstanceLock);
    // For a new name this inserts a null pointer, which the next line fills through the reference.
    std::unique_ptr<NimboAnalytics>& client = instances.ByName[name];
    // The constructor is private, so `std::make_unique` could not call it.
    if (!client) client.reset(new NimboAnalytics(name));
    return *client;
}

NimboAnalytics::NimboAnalytics(std::string instanceName) : _instanceName(std::move(instanceName)) {
    // The bridge already exists here through its member initializer. The name has to be read from
    // the member, as the parameter was moved from.
    _nimboAnalytics->SetLibraryName(_instanceName, LibraryName);
}

void NimboAnalytics::Init(Text apiKey, Text trackingID) {
    Log(" Package version: {}", PackageVersion);
    Log(" Native library version: {}", _nimboAnalytics->GetLibraryVersion(_instanceName));
    // The log tells whether there is a key, but not the key itself. The tracking ID is written
    // out.
    Log(" apiKey: {}  trackingID: {}", apiKey.empty() ? "not set" : "set", trackingID);
    // The bridge takes `trackingID` as its `userId`.
    _nimboAnalytics->Init(_instanceName, apiKey, trackingID);
}

void NimboAnalytics::EnableLog(bool value) {
    Log(": EnableLog {}", Value(value).ToString());
    _nimboAnalytics->EnableLog(_instanceName, value);
}

void NimboAnalytics::SetTrackingOptions(const std::map<std::string, bool>& trackingOptions) {
    Properties options;
    for (const auto& [option, isOn] : trackingOptions) options.Set(option, isOn);
    const std::string json = Serialize(options);
    Log(" setting tracking options {}", json);
    _nimboAnalytics->SetTrackingOptions(_instanceName, json);
}

void NimboAnalytics::SetServer(Text value) {
    Log(":  SetServer {}", value);
    _nimboAnalytics->SetServer(_instanceName, value);
}

void NimboAnalytics::SetMinTimeBetweenSessionsMillis(int64_t value) {
    Log(":  minTimeBetweenSessionsMillis {}", value);
    _nimboAnalytics->SetMinTimeBetweenSessionsMillis(_instanceName, value);
}

void NimboAnalytics::SetPrivacyRestrictionCoppa(bool value) {
    Log(": {}", value ? "COPPA enabled" : "disableCoppaControl");
    _nimboAnalytics->SetCoppaEnabled(_instanceName, value);
}

void NimboAnalytics::SendEvent(Text evt) {
    Log(" sendEvent {}", evt);
    // The empty text marks an event without properties. The overloads below serialize whatever
    // they get, an empty set included.
    _nimboAnalytics->LogEvent(_instanceName, evt, {}, /*outOfSession=*/false);
}

void NimboAnalytics::SendEvent(Text evt, const Properties& properties) {
    // Serialized once, so the log shows exactly the text that the library receives.
    const std::string json = Serialize(properties);
    Log(" sendEvent {} with properties {}", evt, json);
    _nimboAnalytics->LogEvent(_instanceName, evt, json, /*outOfSession=*/false);
}

void NimboAnalytics::SendEvent(Text evt, const Properties& properties, bool outOfSession) {
    const std::string json = Serialize(properties);
    Log(" sendEvent {} with properties {} and outOfSession {}", evt, json, Value(outOfSession).ToString());
    _nimboAnalytics->LogEvent(_instanceName, evt, json, outOfSession);
}

void NimboAnalytics::ForceSendEvents() {
    Log(": Forced events uploading");
    _nimboAnalytics->ForceSendEvents(_instanceName);
}

void NimboAnalytics::SetAbProperties(Text evt, const Properties& properties) {
    _nimboAnalytics->SetAbProperties(_instanceName, evt, Serialize(properties));
}

void NimboAnalytics::RemoveAbProperties() {
    Log(": Remove Ab Properties");
    _nimboAnalytics->ClearAbProperties(_instanceName);
}

} // namespace NimboAnalyticsSDK
