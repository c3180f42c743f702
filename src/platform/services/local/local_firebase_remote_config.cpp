/*
 * Plays Firebase Remote Config locally, with the scenario as its server. Values pass through two
 * stages: `Fetch` stores them aside, and `Activate` makes them the ones that getters read, ahead
 * of the defaults. `Info` tells how the last completed fetch went.
 */
#include <strings.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/clock.h"
#include "platform/device.h"
#include "platform/services/firebase_remote_config.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

constexpr std::string_view kFetchRequest = "remote_config";

/// 0 unless the whole text is a number.
template <class T>
T ParseNumber(const std::string& text) {
    T number{};
    const char* end = text.data() + text.size();
    // "42" gives 42, while "42x" stops short of the end and gives 0. A number too large for the
    // type also gives 0, as `from_chars` then leaves `number` unchanged.
    return std::from_chars(text.data(), end, number).ptr == end ? number : T{};
}

class LocalRemoteConfig final : public IFirebaseRemoteConfig {
public:
    void SetDefaults(const Defaults& defaults, std::function<void()> done) override {
        _defaults = {defaults.begin(), defaults.end()};
        OutsideWorld::AnswerAfter(0, std::move(done));
    }

    void Fetch(std::function<void(bool)> done) override {
        OutsideWorld::AnswerLater(kFetchRequest, [this, done = std::move(done)] { done(CompleteFetch()); });
    }

    void Activate(std::function<void()> done) override {
        OutsideWorld::AnswerAfter(0, [this, done = std::move(done)] {
            // The copy is made when the answer runs, so a fetch completed since the call is
            // included. Before any successful fetch this activates an empty set.
            _active = _fetched;
            done();
        });
    }

    FetchInfo Info() const override { return _info; }

    std::vector<std::string> Keys() const override {
        // Merged in a copy, so that the defaults do not end up among the active values.
        Values current = _active;
        current.insert(_defaults.begin(), _defaults.end());
        std::vector<std::string> keys;
        for (const auto& [key, value] : current) keys.push_back(key);
        return keys;
    }

    std::string GetString(std::string_view key) const override {
        // Active values come first and hide a default even when they are empty texts.
        for (const Values* values : {&_active, &_defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return {};
    }

    bool GetBool(std::string_view key) const override {
        constexpr std::array kTrueWords{"1", "true", "t", "yes", "y", "on"};
        const std::string text = GetString(key);
        // Case is ignored but the whole word must match: "YES" is true, "2" and a missing key are
        // false.
        return std::ranges::any_of(kTrueWords, [&](const char* word) { return strcasecmp(word, text.c_str()) == 0; });
    }

    int64_t GetLong(std::string_view key) const override { return ParseNumber<int64_t>(GetString(key)); }
    double GetDouble(std::string_view key) const override { return ParseNumber<double>(GetString(key)); }

private:
    using Values = Scenario::Table<std::string>;

    bool CompleteFetch() {
        // Being offline counts as "Error", whatever failure is set.
        const std::string_view failure = Device::IsOnline() ? OutsideWorld::Failure(kFetchRequest) : "Error";
        // The only outcome reported as false; `_info` keeps the state of the fetch before.
        if (failure == "Incomplete") return false;

        if (failure.empty()) {
            _fetched = OutsideWorld::Scenario().RemoteConfig;
            _info = {FetchStatus::Success, FailureReason::Invalid, Engine::Clock::UtcNow()};
            return true;
        }
        // Only the status and the reason change, so the time of the last success stays. A failure
        // text not named here gives `Failure` with the reason `Invalid`.
        _info.LastFetchStatus = failure == "Pending" ? FetchStatus::Pending : FetchStatus::Failure;
        _info.LastFetchFailureReason = FailureReason::Invalid;
        if (failure == "Throttled") _info.LastFetchFailureReason = FailureReason::Throttled;
        if (failure == "Error") _info.LastFetchFailureReason = FailureReason::Error;
        // True means that the fetch completed, not that it succeeded; the status in `Info` tells
        // which.
        return true;
    }

    Values _defaults;
    Values _fetched;
    Values _active;
    FetchInfo _info;
};

} // namespace

IFirebaseRemoteConfig& FirebaseRemoteConfig() {
    static LocalRemoteConfig remoteConfig;
    return remoteConfig;
}

} // namespace Platform::Services
