#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "platform/services/firebase_remote_config.h"

namespace CorvunaSDK {

/// Settings that the server can change without a new build. Once Firebase is ready the defaults are installed, and the
/// server's values fetched and activated. This happens once and may fail or never start, whatever the rest of the SDK
/// does: a caller who needs the server's values tests `IsInitialized` and otherwise waits for `OnInitialized`.
class RemoteConfigService {
public:
    static constexpr std::string_view RemoteConfigLabel = "[RemoteConfig] ";

    /// A request that is under way; a routine can wait for it.
    struct Operation {
        /// It has ended, well or not.
        bool IsDone = false;
    };

    /// The server's values are active.
    static bool IsInitialized() { return _isInitialized; }
    static inline Engine::Event<> OnInitialized;

    /// The active server value, else the default, else false, 0 or empty.
    static bool GetBool(std::string_view key);
    static double GetDouble(std::string_view key);
    static int64_t GetLong(std::string_view key);
    static std::string GetString(std::string_view key);
    static std::vector<uint8_t> GetBytes(std::string_view key);

    static Platform::Services::IFirebaseRemoteConfig& RemoteConfig();
    /// How and when the last fetch ended.
    static Platform::Services::IFirebaseRemoteConfig::FetchInfo Info();

    /// Asks the server, and starts the activation of what it answers.
    static std::shared_ptr<const Operation> FetchConfig();
    static std::shared_ptr<const Operation> ActivateFetch();
    static void LogAllValues();

    /// The start-up hook.
    static void BeforeSceneLoaded();

private:
    static void Initialize();
    static void OnFetched(bool isCompleted);
    static void OnActivated();

    static inline bool _isInitialized = false;
};

} // namespace CorvunaSDK
