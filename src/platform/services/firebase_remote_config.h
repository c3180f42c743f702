#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"

namespace Platform::Services {

/// Values that a server can change without a new build. A key reads as its activated server value, else as its
/// default, else as false, 0 or empty. Every answer comes later, on the main thread.
class IFirebaseRemoteConfig {
public:
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    friend constexpr std::string_view EnumNames(FetchStatus) { return "Success Failure Pending"; }
    friend constexpr std::string_view EnumNames(FailureReason) { return "Invalid Throttled Error"; }

    struct FetchInfo {
        FetchStatus LastFetchStatus = FetchStatus::Pending;
        FailureReason LastFetchFailureReason = FailureReason::Invalid;
        Engine::UtcTime FetchTime;
    };

    virtual ~IFirebaseRemoteConfig() = default;

    virtual void SetDefaults(const Defaults& defaults, std::function<void()> done) = 0;
    /// Always asks the server. `isCompleted` is false for a request that broke off; else `Info` holds the outcome.
    virtual void Fetch(std::function<void(bool isCompleted)> done) = 0;
    /// Makes the fetched values the current ones.
    virtual void Activate(std::function<void()> done) = 0;
    virtual FetchInfo Info() const = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
};

IFirebaseRemoteConfig& FirebaseRemoteConfig();

} // namespace Platform::Services
