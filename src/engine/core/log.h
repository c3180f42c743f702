#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

/// The process's log, on standard error. Any thread may write to it.
namespace Engine::Log {

enum class Severity { Debug, Info, Warning, Error };

/// Debug and info lines are printed only when RATTLETRAP_VERBOSE is set.
void Write(Severity severity, std::string_view line);
/// The error lines written so far.
int ErrorCount();
/// Raised for every line that the main thread writes, printed or not.
Event<Severity, std::string_view>& Written();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`; an exception is logged as an error of `where` and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    }
}

} // namespace Engine::Log
