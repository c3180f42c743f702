#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
/// What the clock on the player's wall shows.
using LocalTime = std::chrono::local_time<Ticks>;

/// The one source of calendar time: the machine's clock, or a simulated one that moves with the frames.
namespace Clock {

LocalTime Now();
UtcTime UtcNow();

LocalTime ToLocal(UtcTime time);
UtcTime ToUtc(LocalTime time);

/// From now on the clock starts at `now` and follows `Time::RealTime`. Call it again to jump.
void Simulate(LocalTime now);

} // namespace Clock
} // namespace Engine
