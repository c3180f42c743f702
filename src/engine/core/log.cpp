/*
 * Counts errors, prints lines at or above the threshold to standard error and raises an event for
 * lines from the main thread.
 */
#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Engine::Log {
namespace {

constexpr std::array kLabels{"debug", "info", "warning", "error"};

// Taken during static initialisation, which for a program's own statics happens on the main
// thread.
const std::thread::id mainThread = std::this_thread::get_id();
const Severity threshold = std::getenv("RATTLETRAP_VERBOSE") ? Severity::Debug : Severity::Warning;
std::atomic<int> errorCount = 0;

} // namespace

void Write(Severity severity, std::string_view line) {
    if (severity == Severity::Error) ++errorCount;
    if (severity >= threshold) {
        const std::string text = fmt::format("{}: {}\n", kLabels[static_cast<std::size_t>(severity)], line);
        // The whole line goes out in one call, so that lines from different threads don't mix.
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    // `Event` has no lock, so other threads must not raise it; their lines are still counted and
    // printed.
    if (std::this_thread::get_id() == mainThread) Written()(severity, line);
}

int ErrorCount() {
    return errorCount;
}

Event<Severity, std::string_view>& Written() {
    return Immortal<Event<Severity, std::string_view>>();
}

} // namespace Engine::Log
