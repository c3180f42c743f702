/*
 * Starts routines on a host object and offers delays and waits in real time. Both ways of delaying
 * a call end in `CallAfter`, while the two waits check their state once a frame.
 */
#include "sdk/core/startup/routine_runner.h"

#include "engine/core/time.h"

namespace CorvunaSDK {

using Engine::Routine;
using Engine::RoutineId;
using Engine::Time;

namespace {

// Takes its parameters by value, so the suspended routine owns the callback.
Routine CallAfter(float delay, std::function<void()> method) {
    co_await Engine::WaitRealSeconds(delay);
    method();
}

} // namespace

RoutineId RoutineRunner::Run(Routine routine) {
    return Engine::Routines::Start(this, std::move(routine));
}

RoutineId RoutineRunner::Run(std::function<void()> action, float delay) {
    return RoutineUtility::StartRoutineWithDelay(*this, delay, std::move(action));
}

RoutineId RoutineUtility::StartRoutineWithDelay(const Engine::Object& host, float delay, std::function<void()> method) {
    return Engine::Routines::Start(&host, CallAfter(delay, std::move(method)));
}

// The condition is asked before the clock, so one that already holds ends the wait without a
// frame's delay, and a `timeout` of 0 still asks once. `onCompleted` runs in both cases and isn't
// told which it was.
Routine RoutineUtility::WaitWhile(float timeout, std::function<bool()> condition, std::function<void()> onCompleted) {
    const double start = Time::RealTime();
    while (!condition() && Time::RealTime() - start < timeout) co_await Engine::WaitFrames(1);
    if (onCompleted) onCompleted();
}

// Reads `WaitTime` anew at each check, which is how `Skip` works: 2 s into a wait of 5, the value
// becomes -1 and 2 < -1 ends the loop. The shared pointer keeps the waiter alive meanwhile.
Routine RoutineUtility::Wait(std::shared_ptr<const Waiter> waiter) {
    const double start = Time::RealTime();
    while (Time::RealTime() - start < waiter->WaitTime) co_await Engine::WaitFrames(1);
}

} // namespace CorvunaSDK
