/*
 * Splits real time between play with a touch, play without one, and time outside the game. Only
 * play advances the timeline; once it reaches `Interval`, the sums are packed, handed to the
 * event's subscribers and reset for the next period. `ResetStatistics` also sets the two starting
 * times, so it has to run before the first `Update`, or that frame would be measured from zero.
 */
#include "sdk/analytics/heartbeats/heartbeats_counter.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "platform/device.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

using CommonUtility::RoundToDecimal;
using Engine::Input;

void HeartbeatsCounter::ResetStatistics() {
    TouchCount = 0;
    MovedDistance = 0;
    TouchTimeSeconds = NonTouchTimeSeconds = NonGameTimeSeconds = 0;
    _timeline = 0;
    _startTime = Engine::Clock::UtcNow();
    _lastFrameTime = Engine::Time::RealTime();
}

void HeartbeatsCounter::OnCreate() {
    // The flag is only ever raised here, so a pause and a resume that both arrive between two
    // frames still count as a pause.
    Platform::Device::PauseChanged.Subscribe(this, [this](bool isPaused) { _isApplicationPaused |= isPaused; });
}

void HeartbeatsCounter::Update() {
    // Not the engine's frame time, which is capped: the first frame after a pause stands for the whole pause.
    const double now = Engine::Time::RealTime();
    const auto frameTime = static_cast<float>(now - std::exchange(_lastFrameTime, now));
    // The exchange stands first so that the flag is cleared even when focus is missing too. Such a
    // frame leaves the timeline alone: 25 s of play, a 60 s pause and 5 s of play make one
    // heartbeat at an interval of 30, with an `AllTime` near 90.
    if (std::exchange(_isApplicationPaused, false) || !Platform::Device::IsFocused()) {
        NonGameTimeSeconds += frameTime;
        return;
    }

    _timeline += frameTime;
    CountTouches(frameTime);
    // What exceeds the interval is dropped, not carried over: 30.02 restarts at 0.
    if (_timeline < Interval) return;
    OnHeartbeatReady(Pack());
    ResetStatistics();
}

void HeartbeatsCounter::CountTouches(float frameTime) {
    // The frame of the release still counts as touched.
    if (!Input::IsHeld() && !Input::WasReleased()) {
        NonTouchTimeSeconds += frameTime;
        return;
    }
    TouchTimeSeconds += frameTime;
    if (Input::WasPressed()) ++TouchCount;
    // Each axis is divided by its own screen size, so a swipe across the full width adds 1 at any
    // resolution.
    MovedDistance += glm::length(Input::PointerDelta() / Engine::Vec2(Engine::Screen::Size()));
}

HeartbeatData HeartbeatsCounter::Pack() const {
    const std::chrono::duration<float> allTime = Engine::Clock::UtcNow() - _startTime;
    HeartbeatData data;
    data.Distance = RoundToDecimal(MovedDistance, 2);
    data.TouchCount = TouchCount;
    data.TouchTime = RoundToDecimal(TouchTimeSeconds, 1);
    data.NonTouchTime = RoundToDecimal(NonTouchTimeSeconds, 1);
    data.NonGameTime = RoundToDecimal(NonGameTimeSeconds, 1);
    data.AllTime = RoundToDecimal(allTime.count(), 1);
    return data;
}

} // namespace CorvunaSDK
