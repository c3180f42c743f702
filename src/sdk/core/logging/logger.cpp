/*
 * Filters log lines by level, formats them and hands them to the engine's log. `LogInfo` and its
 * siblings, and both `LogEvent` overloads, end in `Log`, which compares the line with the logger's
 * level and calls the virtual `Write` only for lines that pass.
 */
#include "sdk/core/logging/logger.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "sdk/core/locator/service_locator.h"
#include "sdk/core/settings/core_settings.h"
#include "sdk/core/values/common_utility.h"
#include "sdk/core/values/json_utility.h"

namespace CorvunaSDK {
namespace {

Engine::Log::Severity SeverityOf(LogLevel level) {
    if (level == LogLevel::Info) return Engine::Log::Severity::Info;
    return level == LogLevel::Warning ? Engine::Log::Severity::Warning : Engine::Log::Severity::Error;
}

} // namespace

void ILogger::Log(CorvunaSDK::LogLevel logLevel, Text value, Text colorHex) {
    // The second test matters when the level is `None`: a line logged as `None` would pass 255 >=
    // 255.
    if (logLevel >= LogLevel() && logLevel != LogLevel::None) Write(logLevel, value, colorHex);
}

void ILogger::LogEvent(Text serviceName, Text eventName, Text jsonProperties) {
    // Leaves before the text is formatted, so a silenced event costs only this comparison.
    if (LogLevel() > LogLevel::Info) return;
    LogInfo(CommonUtility::IsBlank(jsonProperties) ? fmt::format("{}: {}", serviceName, eventName)
                                                   : fmt::format("{}: {}: {}", serviceName, eventName, jsonProperties));
}

void ILogger::LogEvent(Text serviceName, Text eventName, const Properties& properties) {
    if (LogLevel() > LogLevel::Info) return;
    // Empty properties become an empty text, which the other overload drops, leaving "service:
    // event".
    LogEvent(serviceName, eventName, properties.IsEmpty() ? std::string() : JsonUtility::Serialize(properties));
}

void Logger::ResolveDependencies(IServiceLocator& locator) {
    // The level is copied here, so a later change in the settings does not reach this logger by
    // itself. Without bound settings it stays at `Warning`.
    if (const auto settings = locator.Resolve<LoggingSettings>()) _logLevel = settings->CurrentLogLevel();
}

void Logger::Write(CorvunaSDK::LogLevel logLevel, Text value, Text colorHex) {
    // The first letter of the level's name is the tag, so `Error` gives "Corvuna:E: text".
    std::string text = fmt::format("Corvuna:{}: {}", Engine::EnumName(logLevel).front(), value);
    if (!colorHex.empty()) text = fmt::format("<color={}>{}</color>", colorHex, text);
    Engine::Log::Write(SeverityOf(logLevel), text);
}

} // namespace CorvunaSDK
