#pragma once

#include <string_view>

#include "sdk/core/locator/bind_info.h"
#include "sdk/core/logging/log_level.h"

namespace CorvunaSDK {

class Properties;

/// Colours for log lines.
namespace LogColor {
inline constexpr std::string_view Red = "#FF0000";
inline constexpr std::string_view Black = "#000000";
inline constexpr std::string_view Blue = "#0000FF";
inline constexpr std::string_view Green = "#00FF00";
inline constexpr std::string_view Cyan = "#00FFFF";
inline constexpr std::string_view Gray = "#808080";
inline constexpr std::string_view Magenta = "#FF00FF";
inline constexpr std::string_view White = "#FFFFFF";
inline constexpr std::string_view Yellow = "#FFEB04";
} // namespace LogColor

/// The log through which every SDK class writes; see `Corvuna::Logger()`.
class ILogger {
public:
    using Text = std::string_view;

    virtual ~ILogger() = default;

    virtual CorvunaSDK::LogLevel LogLevel() const = 0;
    virtual void SetLogLevel(CorvunaSDK::LogLevel logLevel) = 0;
    void Log(CorvunaSDK::LogLevel logLevel, Text value, Text colorHex = {});

    void LogInfo(Text value, Text colorHex = {}) { Log(LogLevel::Info, value, colorHex); }
    void LogWarning(Text value, Text colorHex = {}) { Log(LogLevel::Warning, value, colorHex); }
    void LogError(Text value, Text colorHex = {}) { Log(LogLevel::Error, value, colorHex); }

    /// Notes at `Info` that a provider has sent an event.
    void LogEvent(Text serviceName, Text eventName, Text jsonProperties = {});
    void LogEvent(Text serviceName, Text eventName, const Properties& properties);

protected:
    /// Gets only what passed the level.
    virtual void Write(CorvunaSDK::LogLevel logLevel, Text value, Text colorHex) = 0;
};

/// Writes "Corvuna:W: text" to the engine's log. Starts at the current level of the logging settings.
class Logger final : public ILogger, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    CorvunaSDK::LogLevel LogLevel() const override { return _logLevel; }
    void SetLogLevel(CorvunaSDK::LogLevel logLevel) override { _logLevel = logLevel; }

private:
    void Write(CorvunaSDK::LogLevel logLevel, Text value, Text colorHex) override;

    CorvunaSDK::LogLevel _logLevel = LogLevel::Warning;
};

} // namespace CorvunaSDK
