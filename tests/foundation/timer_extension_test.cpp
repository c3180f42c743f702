/*
 * Checks in which frame delayed, repeated and gradual actions run, and how local times become
 * whole seconds. Callbacks append letters to a shared string and Run adds a dot after each frame,
 * so one string shows both the order and the frame of each call.
 */
#include "foundation/timer_extension.h"

#include <gmock/gmock.h>

#include <memory>

#include "engine/core/dispatcher.h"
#include "support/logged_errors.h"
#include "support/stage.h"

namespace Utils {
namespace {

struct Timers : testing::Test, Testing::Stage {
    /// Held by the callbacks too: nothing here can be cancelled, and an interval outlives the test.
    std::shared_ptr<std::string> marks = std::make_shared<std::string>();
    // Refers to the string that marks owns, so it has to be declared after it.
    std::string& ran = *marks;

    TimerExtension::Action Note(char mark) {
        return [marks = marks, mark] { *marks += mark; };
    }

    /// Each frame ends with a dot.
    void Run(int frames, float delta) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1, delta);
            ran += '.';
        }
    }
};

TEST_F(Timers, NextFrameActionsRunLastFirstAndTheirOwnInOrderAFrameLater) {
    TimerExtension::NextFrame(Note('a'));
    // The error is logged and must not keep the remaining actions from running.
    TimerExtension::NextFrame([] { throw std::runtime_error("boom"); });
    TimerExtension::NextFrame([this] {
        ran += 'b';
        TimerExtension::NextFrame(Note('c'));
        TimerExtension::NextFrame(Note('d'));
    });
    Run(3, kFrame);
    // The first frame runs the latest action first: b, the one that throws, then a. What b queued
    // waits for the second frame and runs in the order it was added.
    EXPECT_EQ(ran, "ba.cd..");
    EXPECT_EQ(Testing::LoggedErrors(), 1);
}

TEST_F(Timers, WhatAClickQueuesWaitsForTheNextFrame) {
    Dispatcher::Enqueue([this] { TimerExtension::NextFrame(Note('a')); });
    Run(2, kFrame);
    EXPECT_EQ(ran, ".a.");
}

TEST_F(Timers, DelaysFireOnceAndIntervalsDropTheirOvershoot) {
    TimerExtension::Delay(0.125f, [this] {
        ran += 'd';
        TimerExtension::Delay(0.0625f, Note('e'));
    });
    TimerExtension::Interval(0.15f, Note('i'));
    Run(6, 0.0625f);
    // Frames last 0.0625 s. In the second frame d fires, and e, added then, already counts that
    // frame's time and fires as well. The interval of 0.15 s fires at 0.1875 s and starts again
    // from zero, so it fires next in the sixth frame; carrying over the 0.0375 s would bring that
    // forward to the fifth.
    EXPECT_EQ(ran, ".de.i...i.");
}

TEST_F(Timers, TweensEndOnTheirEndValueEvenWithNoDuration) {
    const auto values = std::make_shared<std::vector<float>>(); // Held by the tweens, should they not end.
    const auto note = [values](float value) { values->push_back(value); };
    TimerExtension::Tween(0, 0, -1, note);
    TimerExtension::Tween(0.25f, 0, 10, note);
    Run(6, 0.0625f);
    // Without a duration the end value comes once. The other tween takes four frames of a quarter
    // each, and the two frames left over add no further values.
    EXPECT_THAT(*values, testing::ElementsAre(-1, 2.5f, 5, 7.5f, 10));
}

TEST(TotalSeconds, CountsWholeSecondsOnTheWallClockTowardZero) {
    using namespace std::chrono;
    // Half a second before 1970 gives 0, where rounding down would give -1. The times are local
    // and pass through no time zone.
    const std::pair<LocalTime, std::int64_t> cases[] = {
        {local_days{2027y / January / 5} + 10h + 999ms, 1'799'143'200},
        {local_days{1970y / January / 1} - 500ms, 0},
        {local_days{1969y / December / 31}, -86'400},
    };
    for (const auto& [time, seconds] : cases) EXPECT_EQ(TimerExtension::TotalSeconds(time), seconds) << seconds;
}

} // namespace
} // namespace Utils
