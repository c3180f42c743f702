/*
 * Checks that the watchdog reports a stalled frame once, stays silent between frames, and is
 * started once however often the game scene loads. The first test drives its own AnrChecker with
 * short limits; the second lets the game start one. Both judge by the calls in the "watchdog"
 * journal.
 */
#include "sdk/anr/anr_checker.h"

#include <thread>

#include "engine/core/dispatcher.h"
#include "engine/scene/scenes.h"
#include "sdk/sdk_run.h"

namespace CorvunaSDK::Anr {
namespace {

using namespace std::chrono_literals;
using Testing::ReadJournal;

TEST(Watchdog, ReportsAFrozenFrameOnceButNotTheTimeBetweenFrames) {
    Testing::SdkRun run;
    run.StartQuietly();
    AnrChecker checker({.CheckInterval = 10, .CheckTimeout = 100, .HealthCheckTimeout = 50});
    checker.StartChecking();
    // Four times the timeout with no frame begun must not count as a freeze.
    std::this_thread::sleep_for(400ms);
    EXPECT_THAT(run.Column("watchdog", "call"), testing::ElementsAre("start"));

    // Queued so that it blocks inside the frame that Step runs; two stalls within that frame give
    // one report.
    Engine::Dispatcher::Enqueue([&checker] {
        checker.GenerateTestAnr();
        checker.GenerateTestAnr();
    });
    run.Step();
    checker.StopChecking();
    EXPECT_THAT(run.Column("watchdog", "call"), testing::ElementsAre("start", "stall"));
}

TEST(Watchdog, TheGameStartsOneHoweverOftenItsSceneIsLoaded) {
    Testing::Driver game({.scene = "game"});
    for (int load = 0; load < 2; ++load) {
        game.Step();
        Engine::Scenes::Reload();
    }
    game.Step();

    auto calls = ReadJournal("watchdog");
    std::erase_if(calls, [](const auto& call) { return call["call"] != "start"; });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["properties"].dump(),
              R"({"interval":1500,"timeout":2000,"health_timeout":800,"log_level":1,"auto_killing":true})");
}

} // namespace
} // namespace CorvunaSDK::Anr
