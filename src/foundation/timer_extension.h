#pragma once

#include <functional>

#include "engine/core/clock.h"
#include "foundation/prelude.h"

namespace Utils {

/// The game's own scheduler; its step runs before any component's update. Times are scaled seconds.
/// Nothing here can be cancelled and everything outlives a scene reload, so callbacks capture `Ref`s, never `this`.
class TimerExtension {
public:
    using Action = std::function<void()>;

    /// Start-up hook: puts the step into the frame loop.
    static void Initialize();

    static void Delay(float seconds, Action callback);
    /// Repeats for the rest of the run; the overshoot of a period is dropped.
    static void Interval(float seconds, Action callback);
    /// Calls `tween` every frame with a value that moves linearly from `start` to `end`.
    static void Tween(float time, float start, float end, std::function<void(float)> tween);
    /// Runs at the start of the next frame's step, the last queued first. What such an action queues runs a frame
    /// later, in the order queued.
    static void NextFrame(Action callback);

    /// Whole seconds since 1970-01-01 00:00 on the same calendar, truncated toward zero.
    static std::int64_t TotalSeconds(LocalTime time);

    /// Raised at the end of every step.
    static inline Event<> OnUpdate;

private:
    static void Step();
};

} // namespace Utils
