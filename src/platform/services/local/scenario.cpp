/*
 * Turns the text of a scenario into a Scenario, or throws at the first thing wrong. Parse hands
 * each top-level setting to ReadSetting, which picks a reader by its name, and ReadTable applies
 * one reader to each entry of an object. A dotted path travels along so that an error can name its
 * place. Request names in the delays and failures are checked against the table in Requests.
 */
#include "platform/services/local/scenario.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace Platform::Services {
namespace {

using Json = nlohmann::json;

/// Every request that a local service answers later, with the ways in which it can fail.
const Scenario::Table<std::vector<std::string_view>>& Requests() {
    // Scenario files may use only these names. A new request or failure has to be added here
    // before a file can mention it.
    static const Scenario::Table<std::vector<std::string_view>> requests{
        {"firebase", {"UnavailableDisabled", "UnavailableUpdating", "UnavailableOther"}},
        {"remote_config", {"Throttled", "Error", "Invalid", "Pending", "Incomplete"}},
        {"review", {"Error"}},
        {"facebook", {"Error"}},
        {"conversion", {"Error"}},
        {"consent_info", {"Error"}},
        {"consent_form", {"Error"}},
        {"consent_show", {"Error"}},
        {"ad_sdk", {"Error"}},
        {"ad_load", {"NoFill"}},
        {"ad_display", {"Error"}},
        {"ad_reward", {"Lost"}},
        {"prebid", {"NoBid", "Silent"}},
    };
    return requests;
}

void Require(bool condition, std::string_view path, std::string_view expectation) {
    if (!condition) throw std::runtime_error(fmt::format("\"{}\" {}", path, expectation));
}

bool ReadFlag(const Json& json, const std::string& path) {
    // Checking the type first keeps the library from throwing its own exception in the next line,
    // outside the try block in Parse.
    Require(json.is_boolean(), path, "must be true or false");
    return json.get<bool>();
}

/// Numbers and flags pass as their text.
std::string ReadText(const Json& json, const std::string& path) {
    Require(json.is_string() || json.is_number() || json.is_boolean(), path, "must be text");
    // A string is taken without quotes, while dump writes the others as JSON: 5 becomes "5" and
    // true becomes "true". Null, arrays and objects are refused.
    return json.is_string() ? json.get<std::string>() : json.dump();
}

const std::vector<std::string_view>& FailuresOf(const std::string& request, const std::string& path) {
    const auto found = Requests().find(request);
    // This has to come before the iterator is used, as an unknown name leaves it at the end.
    Require(found != Requests().end(), path, "is not a request of any service");
    return found->second;
}

float ReadDelay(const Json& json, const std::string& request, const std::string& path) {
    // Called only for its check of the name; the list it returns is not needed.
    FailuresOf(request, path);
    // Zero is allowed, a negative delay is not, and a number in quotes is refused.
    Require(json.is_number() && json.get<double>() >= 0, path, "must be a number of seconds");
    return json.get<float>();
}

std::string ReadFailure(const Json& json, const std::string& request, const std::string& path) {
    const auto& known = FailuresOf(request, path);
    std::string failure = ReadText(json, path);
    // For "review": "Lost" under "failures" the message is: "failures.review" must be one of:
    // Error.
    Require(std::ranges::count(known, failure) > 0, path, fmt::format("must be one of: {}", fmt::join(known, ", ")));
    return failure;
}

// Takes a key that it does not need, to fit the signature that ReadTable expects. Server values
// may have any name.
std::string ReadServerValue(const Json& json, const std::string& /*key*/, const std::string& path) {
    return ReadText(json, path);
}

template <class T>
Scenario::Table<T> ReadTable(const Json& json, const std::string& path,
                             T (*read)(const Json&, const std::string& key, const std::string& path)) {
    Require(json.is_object(), path, "must be an object");
    Scenario::Table<T> table;
    // The item type follows from the reader passed in. With {"delays": {"ad_load": 2}} the path is
    // "delays.ad_load" and the table gets 2 under "ad_load".
    for (const auto& [key, item] : json.items()) table[key] = read(item, key, fmt::format("{}.{}", path, key));
    return table;
}

void ReadSetting(const std::string& key, const Json& json, Scenario& scenario) {
    if (key == "network") {
        scenario.Network = ReadFlag(json, key);
    } else if (key == "consent_required") {
        scenario.ConsentRequired = ReadFlag(json, key);
    } else if (key == "remote_config") {
        scenario.RemoteConfig = ReadTable(json, key, ReadServerValue);
    } else if (key == "conversion_data") {
        scenario.ConversionData = ReadText(json, key);
    } else if (key == "delays") {
        scenario.Delays = ReadTable(json, key, ReadDelay);
    } else {
        // The last known name is checked here, so a misspelt setting is an error and not silently
        // skipped.
        Require(key == "failures", key, "is not a known setting");
        scenario.Failures = ReadTable(json, key, ReadFailure);
    }
}

} // namespace

Scenario Scenario::Parse(std::string_view json) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& error) {
        // The library's exceptions do not derive from std::runtime_error, so without this
        // conversion they would pass the handler in OutsideWorld::Load.
        throw std::runtime_error(fmt::format("not valid JSON: {}", error.what()));
    }
    if (!root.is_object()) throw std::runtime_error("the file must hold one JSON object");

    Scenario scenario;
    // Entries come sorted by name, not in file order, so with faults in both "network" and
    // "delays" the one in "delays" is reported. An empty object is valid and gives the defaults.
    for (const auto& [key, item] : root.items()) ReadSetting(key, item, scenario);
    return scenario;
}

} // namespace Platform::Services
