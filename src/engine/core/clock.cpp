/*
 * Reads calendar time from the system clock, or, once `Simulate` has run, from a stored start plus
 * the elapsed `Time::RealTime`. Conversions ask the C library for the zone's offset at the given
 * instant.
 */
#include "engine/core/clock.h"

#include <ctime>
#include <optional>

#include "engine/core/time.h"

namespace Engine::Clock {
namespace {

using std::chrono::duration_cast;

/// The simulated time at which `Time::RealTime` was 0.
std::optional<UtcTime> simulatedStart;

Ticks Elapsed() {
    return duration_cast<Ticks>(std::chrono::duration<double>(Time::RealTime()));
}

std::chrono::seconds ZoneOffset(UtcTime time) {
    const std::time_t seconds = duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    std::tm fields{};
    return std::chrono::seconds(localtime_r(&seconds, &fields) ? fields.tm_gmtoff : 0);
}

} // namespace

LocalTime Now() {
    return ToLocal(UtcNow());
}

UtcTime UtcNow() {
    if (simulatedStart) return *simulatedStart + Elapsed();
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

LocalTime ToLocal(UtcTime time) {
    return LocalTime(time.time_since_epoch() + ZoneOffset(time));
}

UtcTime ToUtc(LocalTime time) {
    const UtcTime asIfUtc(time.time_since_epoch());
    // Looks the offset up twice, since the first guess can fall across a clock change. If +1 h
    // becomes +2 h at 01:00 UTC, local 01:30 first gives 23:30, where the offset is +1 h, and so
    // 00:30 UTC.
    return asIfUtc - ZoneOffset(asIfUtc - ZoneOffset(asIfUtc));
}

void Simulate(LocalTime now) {
    simulatedStart = ToUtc(now) - Elapsed();
}

} // namespace Engine::Clock
