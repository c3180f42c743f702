#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Services {

/// What the outside world does during a run: the contents of `services.json` (see docs/services.md).
struct Scenario {
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    /// Absent leaves the device's own state.
    std::optional<bool> Network;
    bool ConsentRequired = false;
    /// The server's values.
    Table<std::string> RemoteConfig;
    /// The installation's attribution as JSON text; absent means an organic installation.
    std::optional<std::string> ConversionData;
    /// Seconds of real time until a request is answered, by the name of the request.
    Table<float> Delays;
    /// How a request fails, by the name of the request.
    Table<std::string> Failures;

    /// Throws std::runtime_error with a line that names the first thing wrong in `json`.
    static Scenario Parse(std::string_view json);
};

} // namespace Platform::Services
