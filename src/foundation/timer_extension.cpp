#include "foundation/timer_extension.h"

#include <list>

#include "engine/core/frame_loop.h"

namespace Utils {
namespace {

constexpr const char* kStepName = "TimerExtension";

struct DelayTimer {
    float Time;
    TimerExtension::Action Callback;
};

struct IntervalTimer {
    float Time;
    float StartTime;
    TimerExtension::Action Callback;
};

struct TweenSettings {
    float Time;
    float Start;
    float End;
    float CurrentTime;
    std::function<void(float)> Tween;
};

// Lists, because a callback may add an entry that the same pass must still reach.
std::list<DelayTimer> Timers;
std::list<IntervalTimer> IntervalTimers;
std::list<TweenSettings> TweenTimers;
// Stacks. `dueActions` is what `NextFrameActions` held when this frame began.
std::vector<TimerExtension::Action> NextFrameActions, NextFrameActionsBuffer, dueActions;
bool inNextFrame = false;

void RunNextFrameActions() {
    inNextFrame = true;
    for (; !dueActions.empty(); dueActions.pop_back()) Log::Guarded(kStepName, dueActions.back());
    inNextFrame = false;
    NextFrameActions.insert(NextFrameActions.end(), NextFrameActionsBuffer.rbegin(), NextFrameActionsBuffer.rend());
    NextFrameActionsBuffer.clear();
}

void RunDelays(float delta) {
    for (DelayTimer& timer : Timers) {
        timer.Time -= delta;
        if (timer.Time <= 0) Log::Guarded(kStepName, timer.Callback);
    }
    Timers.remove_if([](const DelayTimer& timer) { return timer.Time <= 0; });
}

void RunIntervals(float delta) {
    for (IntervalTimer& timer : IntervalTimers) {
        timer.Time -= delta;
        if (timer.Time > 0) continue;
        Log::Guarded(kStepName, timer.Callback);
        timer.Time = timer.StartTime;
    }
}

void RunTweens(float delta) {
    for (auto next = TweenTimers.begin(); next != TweenTimers.end();) {
        // A finished tween leaves the list before its last call, so one that throws is not called for ever.
        std::list<TweenSettings> finished;
        TweenSettings& tween = *next;
        tween.CurrentTime += delta;
        const bool isLast = tween.CurrentTime >= tween.Time;
        if (isLast) finished.splice(finished.end(), TweenTimers, next++);
        if (tween.Tween) tween.Tween(isLast ? tween.End : Lerp(tween.Start, tween.End, tween.CurrentTime / tween.Time));
        if (!isLast) ++next;
    }
}

} // namespace

void TimerExtension::Initialize() {
    // Clicks and contacts come before the step, and what they queue must still wait for the next frame.
    FrameLoop::Prepend(FramePhase::Input, kStepName, [] { dueActions.swap(NextFrameActions); });
    FrameLoop::Prepend(FramePhase::Update, kStepName, Step);
}

void TimerExtension::Step() {
    RunNextFrameActions();
    RunDelays(Time::Delta());
    RunIntervals(Time::Delta());
    RunTweens(Time::Delta());
    OnUpdate();
}

void TimerExtension::Delay(float seconds, Action callback) {
    Timers.push_back({seconds, std::move(callback)});
}

void TimerExtension::Interval(float seconds, Action callback) {
    IntervalTimers.push_back({seconds, seconds, std::move(callback)});
}

void TimerExtension::Tween(float time, float start, float end, std::function<void(float)> tween) {
    TweenTimers.push_back({time, start, end, 0, std::move(tween)});
}

void TimerExtension::NextFrame(Action callback) {
    (inNextFrame ? NextFrameActionsBuffer : NextFrameActions).push_back(std::move(callback));
}

std::int64_t TimerExtension::TotalSeconds(LocalTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace Utils
