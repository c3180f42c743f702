#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Services {

/// The Firebase app and its analytics.
class IFirebase {
public:
    enum class LogLevel { Debug, Warning, Error };
    friend constexpr std::string_view EnumNames(LogLevel) { return "Debug Warning Error"; }

    struct Parameter {
        std::string Name;
        std::variant<int64_t, double, std::string> Value;
    };

    /// The one status of the dependency check under which the service can be used.
    static constexpr std::string_view kAvailable = "Available";

    virtual ~IFirebase() = default;

    /// Answers later, on the main thread, with the name of a status.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> answer) = 0;
    virtual void CreateDefaultApp() = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void LogEvent(std::string_view event, const std::vector<Parameter>& parameters) = 0;
};

IFirebase& Firebase();

} // namespace Platform::Services
