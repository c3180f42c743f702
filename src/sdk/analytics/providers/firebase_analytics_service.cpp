/*
 * Sends events to Firebase and brings it up in two steps. StartService asks for a dependency
 * check, and OnDependenciesChecked carries on from its answer: it either reports a failure or
 * creates the app, sets the log level, raises OnFirebaseDependenciesReady and reports success.
 * Both reports go through the dispatcher's queue instead of being made inside the check's
 * callback.
 */
#include "sdk/analytics/providers/firebase_analytics_service.h"

#include "engine/core/dispatcher.h"
#include "platform/services/firebase.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/core_settings.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {
namespace {

using Platform::Services::Firebase;
using Platform::Services::IFirebase;

/// Integers and doubles keep their type; everything else, a float too, goes as text.
std::vector<IFirebase::Parameter> ConvertPropertiesDictToParameters(const Properties& properties) {
    std::vector<IFirebase::Parameter> parameters;
    for (const auto& [key, value] : properties) {
        // TryGet gives null when the value holds another type, so a value falls from one test to
        // the next: an int64_t 3 stops here, a double 2.5 at the second test, and a bool ends in
        // ToString.
        if (const auto* integer = value.TryGet<int64_t>()) {
            parameters.push_back({key, *integer});
        } else if (const auto* number = value.TryGet<double>()) {
            parameters.push_back({key, *number});
        } else {
            parameters.push_back({key, value.ToString()});
        }
    }
    return parameters;
}

} // namespace

void FirebaseAnalyticsService::SendEvent(std::string_view eventName, const Properties& properties) {
    // A blank name is dropped ahead of both calls, so such an event leaves no line in the log
    // either.
    if (CommonUtility::IsBlank(eventName)) return;
    Firebase().LogEvent(eventName, ConvertPropertiesDictToParameters(properties));
    Corvuna::Logger().LogEvent(ServiceName(), eventName, properties);
}

void FirebaseAnalyticsService::StartService(bool) {
    Corvuna::Logger().LogInfo("Initialize Firebase");
    Firebase().CheckAndFixDependencies([this](const std::string& status) { OnDependenciesChecked(status); });
}

void FirebaseAnalyticsService::OnDependenciesChecked(const std::string& status) {
    if (status != IFirebase::kAvailable) {
        // The status is captured by copy, because the reference may no longer be valid when the
        // queued call runs.
        Engine::Dispatcher::Enqueue([this, status] {
            Corvuna::Logger().LogError("Could not resolve all Firebase dependencies: " + status);
            InvokeOnServiceInitialized(InitializationStatus::Failed);
        });
        return;
    }

    Firebase().CreateDefaultApp();
    ApplyLogLevel();
    Engine::Dispatcher::Enqueue([this] {
        // A listener's failure must not keep the report, and with it the whole start-up, from coming.
        Engine::Log::Guarded("OnFirebaseDependenciesReady", OnFirebaseDependenciesReady);
        InvokeOnServiceInitialized(InitializationStatus::Success);
    });
}

void FirebaseAnalyticsService::ApplyLogLevel() const {
    // The three handled levels return from inside the switch, so the error below is logged only
    // for None or a value outside the enum, and Firebase's own level is then left as it was.
    switch (ServiceLocator().Resolve<LoggingSettings>()->CurrentLogLevel()) {
        case LogLevel::Info: return Firebase().SetLogLevel(IFirebase::LogLevel::Debug);
        case LogLevel::Warning: return Firebase().SetLogLevel(IFirebase::LogLevel::Warning);
        case LogLevel::Error: return Firebase().SetLogLevel(IFirebase::LogLevel::Error);
        case LogLevel::None: break;
    }
    Corvuna::Logger().LogError("Unsupported LogLevel");
}

} // namespace CorvunaSDK
