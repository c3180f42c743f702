#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "app/main_loop.h"
#include "engine/core/frame_loop.h"
#include "engine/render/frame.h"
#include "platform/device.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Runs the player's own main loop on an empty save, with no display, calling `afterFrame` until it gives false.
void PlayWhile(const std::function<bool()>& afterFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    FrameLoop::Append(FramePhase::Commit, "Bench", [&] {
        ReadScreen();
        if (!afterFrame()) Platform::Device::Quit();
    });
    const Testing::TempFolder folder;
    App::Play(folder.Path());
}

/// Until the first frame's pixels are there. Loading the program is timed on a run that only prints the version.
void LaunchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const Clock::time_point start = Clock::now();
        if (Testing::RunShell(Testing::Program("rattletrap") + " --version").status != 0) {
            state.SkipWithError("the game does not start");
        }
        PlayWhile([&] {
            state.SetIterationTime(SecondsSince(start));
            return false;
        });
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The first window, left alone: how often it is drawn, and for what share of the time the main thread runs.
void SleepBetweenFrames(benchmark::State& state) {
    constexpr int kSettlingFrames = 120;
    constexpr int kFrames = 180;
    const auto busySeconds = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    int frame = -kSettlingFrames;
    Clock::time_point start;
    double busyAtStart = 0;
    for ([[maybe_unused]] auto run : state) {
        PlayWhile([&] {
            if (++frame == 0) {
                start = Clock::now();
                busyAtStart = busySeconds();
            }
            if (frame < kFrames) return true;
            state.counters["frames_a_second"] = kFrames / SecondsSince(start);
            state.counters["busy_share"] = (busySeconds() - busyAtStart) / SecondsSince(start);
            return false;
        });
    }
}
BENCHMARK(SleepBetweenFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
