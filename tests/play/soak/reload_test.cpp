/*
 * Restarts a ride many times and compares a sample of ten rides near the start with one at the
 * end, to find heap memory or frame time that grows with each scene reload. A warm-up sample comes
 * first, and the bulk of the reloads lies between the two measured ones.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "economy/energy/energy_controller.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/soak.h"

namespace Testing {
namespace {

struct Figures {
    FrameStats::Report frames;
    double heapBytes = 0;
};

Figures RideAndRestart(Driver& game, int times) {
    // Thrown away: Stats reports on the time since the previous call, so this one starts a new
    // sample.
    game.Stats();
    for (int ride = 0; ride < times; ++ride) {
        Game::EnergyController::AddEnergy(1);
        PressStart(game);
        game.Press();
        game.Wait(1);
        game.Tap("RestartButton");
        game.Until("build");
    }
    return {game.Stats(), static_cast<double>(mallinfo2().uordblks)};
}

TEST(Soak, ReloadsGrowNeitherMemoryNorFrameTime) {
    constexpr int kSample = 10;
    constexpr double kMostBytesPerReload = 10'000;
    // Only the number of seeds is used, and it has to be above kSample.
    const int reloads = static_cast<int>(SoakSeeds(30).size());
    Driver game;
    OpenLevel(game, "meadow_12");
    Mechanic(game).Build(Plan::ForCurrentLevel().build);
    RideAndRestart(game, kSample); // Fills the caches, and brings out the retry offers.

    const Figures first = RideAndRestart(game, kSample);
    // Each restart must really have loaded the scene again, or the figures would show nothing.
    EXPECT_EQ(RideAndRestart(game, reloads - kSample).frames.reloads, reloads - kSample);
    const Figures last = RideAndRestart(game, kSample);
    fmt::print("{} reloads: heap {:+.0f} kB, resident {:.1f} -> {:.1f} MB, median frame {:.3f} -> {:.3f} ms\n", reloads,
               (last.heapBytes - first.heapBytes) / 1000, first.frames.residentMegabytes, last.frames.residentMegabytes,
               first.frames.frameMedian, last.frames.frameMedian);
    // The reloads between the two readings are the middle batch plus the last sample: with 30, 20
    // + 10, which allows 300,000 bytes.
    EXPECT_LT(last.heapBytes - first.heapBytes, kMostBytesPerReload * reloads);
    if (IsLongSoak()) {
        EXPECT_LT(last.frames.frameMedian, 1.5 * first.frames.frameMedian);
    }
    EXPECT_EQ(game.State().errors, 0);
}

} // namespace
} // namespace Testing
