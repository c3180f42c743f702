/*
 * Brings up Firebase's remote configuration step by step and passes typed reads on to it. Once the
 * dependencies are ready, the defaults are set, then a fetch starts, and its success leads to
 * activation; each step begins in the callback of the one before. A failed fetch ends the chain
 * with a logged error, and `OnInitialized` isn't raised.
 */
#include "sdk/remote_config/remote_config_service.h"

#include <fmt/format.h>

#include "sdk/analytics/providers/firebase_analytics_service.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/values/common_utility.h"
#include "sdk/remote_config/remote_config_defaults.h"

namespace CorvunaSDK {
namespace {

using Platform::Services::IFirebaseRemoteConfig;

void Log(LogLevel level, std::string_view text) {
    Corvuna::Logger().Log(level, fmt::format("{}{}", RemoteConfigService::RemoteConfigLabel, text));
}

} // namespace

bool RemoteConfigService::GetBool(std::string_view key) {
    return RemoteConfig().GetBool(key);
}

double RemoteConfigService::GetDouble(std::string_view key) {
    return RemoteConfig().GetDouble(key);
}

int64_t RemoteConfigService::GetLong(std::string_view key) {
    return RemoteConfig().GetLong(key);
}

std::string RemoteConfigService::GetString(std::string_view key) {
    return RemoteConfig().GetString(key);
}

std::vector<uint8_t> RemoteConfigService::GetBytes(std::string_view key) {
    // Kept in a variable because both iterators must come from the same string. The bytes are
    // those of the text, undecoded: "AB" gives 65 and 66.
    const std::string text = GetString(key);
    return {text.begin(), text.end()};
}

IFirebaseRemoteConfig& RemoteConfigService::RemoteConfig() {
    return Platform::Services::FirebaseRemoteConfig();
}

IFirebaseRemoteConfig::FetchInfo RemoteConfigService::Info() {
    return RemoteConfig().Info();
}

std::shared_ptr<const RemoteConfigService::Operation> RemoteConfigService::FetchConfig() {
    // Shared with the callback, so it outlives a caller that drops the result, as `Initialize`
    // does.
    auto operation = std::make_shared<Operation>();
    RemoteConfig().Fetch([operation](bool isCompleted) {
        // Set for a failed fetch too: done means ended, not succeeded.
        operation->IsDone = true;
        OnFetched(isCompleted);
    });
    return operation;
}

std::shared_ptr<const RemoteConfigService::Operation> RemoteConfigService::ActivateFetch() {
    auto operation = std::make_shared<Operation>();
    RemoteConfig().Activate([operation] {
        // Turns true before `OnActivated` runs, so at that moment `_isInitialized` may still be
        // false.
        operation->IsDone = true;
        OnActivated();
    });
    return operation;
}

void RemoteConfigService::LogAllValues() {
    std::string text = "Current values:\n";
    for (const std::string& key : RemoteConfig().Keys()) text += fmt::format("{}: {}\n", key, GetString(key));
    Log(LogLevel::Info, text);
}

void RemoteConfigService::BeforeSceneLoaded() {
    FirebaseAnalyticsService::OnFirebaseDependenciesReady.Subscribe(Initialize);
}

void RemoteConfigService::Initialize() {
    // Unsubscribed first, so that raising the event again doesn't set the defaults and fetch a
    // second time.
    FirebaseAnalyticsService::OnFirebaseDependenciesReady.Unsubscribe(Initialize);
    const auto defaults = RemoteConfigDefaults::Instance().GetDefaults();
    Corvuna::Logger().LogInfo("Initialize Firebase RemoteConfig");
    RemoteConfig().SetDefaults(defaults, [] {
        Log(LogLevel::Info, "Defaults are setted");
        // Started only once the defaults are in place, so fetched values can't be activated ahead
        // of them.
        FetchConfig();
    });
}

void RemoteConfigService::OnFetched(bool isCompleted) {
    if (!isCompleted) return Log(LogLevel::Error, "Fetching is not completed.");

    const IFirebaseRemoteConfig::FetchInfo info = Info();
    // A completed call can still have failed, so the status is checked separately.
    if (info.LastFetchStatus != IFirebaseRemoteConfig::FetchStatus::Success) {
        return Log(LogLevel::Error,
                   fmt::format("Fetching failed ({}) reason: {}", Engine::EnumName(info.LastFetchStatus),
                               Engine::EnumName(info.LastFetchFailureReason)));
    }
    Log(LogLevel::Info, "Fetching is completed");
    // Fetched values stay unused until they are activated.
    ActivateFetch();
}

void RemoteConfigService::OnActivated() {
    const Engine::LocalTime fetchTime = Engine::Clock::ToLocal(Info().FetchTime);
    Log(LogLevel::Info, fmt::format("Remote data loaded and ready for use. Last fetch time {}.",
                                    CommonUtility::ToStringInvariant(fetchTime)));
    // Set before the event, so its handlers already see the service as initialised. Each
    // successful activation passes through here, so a later one raises the event again.
    _isInitialized = true;
    OnInitialized();
    LogAllValues();
}

} // namespace CorvunaSDK
