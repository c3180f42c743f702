/*
 * Exercises the engine's basic services: events, routines, tweens, easing, rotations, the clock
 * and the dispatcher. Where time matters, a Stage runs frames of fixed length, so the frame in
 * which something happens can be calculated in advance. Inner and Outer are the coroutines of the
 * routine test, the first awaited by the second. Listener records its calls in order, as digits in
 * a string.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "support/logged_errors.h"
#include "support/stage.h"

namespace Engine {
namespace {

using Testing::Stage;

struct Listener : Object {
    void First() { heard += '1'; }
    void Second() { heard += '2'; }

    std::string heard;
};

TEST(Event, ARaiseCallsASnapshotButNeverTheDead) {
    Event<> event;
    Listener listener;
    auto doomed = std::make_unique<Listener>();
    // This handler changes the subscriptions during the raise. First was in the snapshot and is
    // still called, Second was not and has to wait, and the handler of the destroyed listener is
    // skipped although it was in the snapshot too.
    event.Subscribe(&listener, [&] {
        event.Unsubscribe(&listener, &Listener::First);
        event.Subscribe(&listener, &Listener::Second);
        doomed.reset();
    });
    event.Subscribe(&listener, &Listener::First);
    event.Subscribe(doomed.get(), [] { FAIL(); });
    event();
    EXPECT_EQ(listener.heard, "1");
    event();
    // The second raise finds First gone and Second subscribed once; the subscription added during
    // this raise is again too late for it.
    EXPECT_EQ(listener.heard, "12");

    // Without a handler, Unsubscribe removes whatever the listener has subscribed, the lambda
    // included.
    event.Unsubscribe(&listener);
    EXPECT_FALSE(event.HasSubscribers());
}

Routine Inner(bool fails) {
    co_await WaitRealSeconds(0.24f);
    if (fails) throw std::runtime_error("inner");
}

Routine Outer(std::vector<std::int64_t>* frames) {
    co_await WaitFrames(2);
    frames->push_back(Time::FrameCount());
    co_await WaitSeconds(0.24f);
    frames->push_back(Time::FrameCount());
    co_await Inner(false);
    frames->push_back(Time::FrameCount());
    co_await Inner(true);
    // Reached only if the exception from Inner failed to end this routine as well.
    frames->push_back(-1);
}

TEST(Routine, WaitsInFramesScaledAndRealTimeAndEndsOnAnException) {
    const Stage stage;
    Time::SetScale(0.5f);
    std::vector<std::int64_t> frames;
    Routines::StartUnowned(Outer(&frames));
    Stage::RunFrames(20, 0.1f);
    // Scaled time gains 0.05 s a frame and real time 0.1 s. Two frames lead to frame 2, 0.24
    // scaled seconds take five more and 0.24 real seconds three more: 2, 7, 10. The throw then
    // adds the single logged error.
    EXPECT_THAT(frames, testing::ElementsAre(2, 7, 10));
    EXPECT_EQ(Testing::LoggedErrors(), 1);
}

TEST(Tween, StartsFromThePoseAfterItsDelayAndEndsExactly) {
    const Stage stage;
    const Ref<SceneObject> object = Stage::Spawn("{}");
    const Tween tween = Tweens::Move(object.Get(), object, {0.3f, 0, 0}, 0.2f).WithEase(Ease::Linear).WithDelay(0.1f);
    object->SetPosition({0.1f, 0, 0});
    Stage::RunFrames(4, 0.05f);
    // After 0.2 s the tween has run for 0.1 of its 0.2 s: 0.1 + 0.2 * 0.5 = 0.2. Starting from the
    // pose at its creation would give 0.15.
    EXPECT_NEAR(object->Position().x, 0.2f, 1e-5f);
    Stage::RunFrames(3, 0.05f);
    EXPECT_EQ(object->Position().x, 0.3f);
    EXPECT_FALSE(tween.IsRunning());
}

TEST(Ease, NoneJumps) {
    for (int index = 0; index <= static_cast<int>(Ease::Flash); ++index) {
        const auto ease = static_cast<Ease>(index);
        // Neighbouring samples are 0.001 apart, so the bound of 0.02 allows a slope of about 20
        // but no jump. The outer loop relies on Flash having the highest value of the enumeration.
        for (float step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000), Eased(ease, (step + 1) / 1000), 0.02f) << EnumName(ease) << step;
        }
    }
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    const auto expectNear = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f); };
    expectNear(Euler({0, 90, 0}) * kForward, kRight);
    // Z turns right to up, X turns up to forward and Y turns forward to right; another order would
    // end elsewhere.
    expectNear(Euler({90, 90, 90}) * kRight, kRight);
    // Angles come back between 0 and 360, so 250 must not return as -110.
    expectNear(EulerAngles(Euler({20, 250, 70})), {20, 250, 70});
    expectNear(LookRotation({3, 0, 0}) * kRight, -kForward);
    expectNear(LookRotation(kUp) * kForward, kUp);
}

TEST(Clock, ASimulatedOneFollowsTheFramesInTheLocalZone) {
    using namespace std::chrono;
    // The zone is two hours ahead of UTC, which makes 10:00 local 08:00 UTC.
    setenv("TZ", "TEST-2", 1);
    const Stage stage;
    const LocalTime start = local_days(2027y / 1 / 5) + 10h;
    Clock::Simulate(start);
    Stage::RunFrames(1, 90);
    EXPECT_EQ(Clock::Now(), start + 90s);
    EXPECT_EQ(Clock::UtcNow(), sys_days(2027y / 1 / 5) + 8h + 90s);
}

TEST(Dispatcher, RunsAnotherThreadsWorkInTheNextFrame) {
    const Stage stage;
    std::thread::id ranOn;
    // Joining first ensures that the work is queued, and its thread finished, before the frame
    // that must run it.
    std::thread([&ranOn] { Dispatcher::Enqueue([&ranOn] { ranOn = std::this_thread::get_id(); }); }).join();
    Stage::RunFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace Engine
