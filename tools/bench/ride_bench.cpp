/*
 * Times undrawn frames of a full 35-part vehicle on a long road, after a second of driving that is
 * not measured. The result counts only if no part was lost, since a smaller vehicle is cheaper to
 * simulate.
 */
#include <benchmark/benchmark.h>

#include "support/workshop.h"
#include "vehicle/parts/player_part.h"

namespace {

using namespace Engine;
using Testing::Workshop;

/// Whole frames, without drawing, of a vehicle that fills a 7 by 5 grid and drives over hills.
void RideOf35Parts(benchmark::State& state) {
    constexpr int kParts = 35;
    Workshop shop({"rocket_5    rocket_5 Wood    Star    Wood    Crate   Gift",
                   "propeller_5 frame_5  Metal   Star    Driver  Wood    Ice",
                   "propeller_5 frame_5  Wood    Crate   Wood    Star    Wood",
                   "propeller_5 frame_5  frame_5 frame_5 frame_5 frame_5 frame_5",
                   "wheel_5     wheel_5  wheel_4 wheel_3 wheel_4 wheel_5 wheel_5"});
    shop.Open();
    // Flat up to x = 10, then hills between 0 and 2 that start without a jump.
    shop.Ride({.chunks = 500, .height = [](float x) { return 1 - std::cos(std::max(x - 10, 0.0f) / 15); }});
    shop.Press();
    shop.Wait(1);
    // Drops the statistics gathered so far.
    shop.Stats();

    for ([[maybe_unused]] auto frame : state) shop.Step();

    const Testing::FrameStats::Report stats = shop.Stats();
    state.counters["frame_ms_p50"] = stats.frameMedian;
    state.counters["frame_ms_p99"] = stats.frame99th;
    state.counters["distance"] = Game::PlayerPart::Instance->Owner().Position().x;
    if (Game::Part::PartsInCar.size() != kParts) state.SkipWithError("the vehicle did not stay whole");
}
// Twenty seconds of riding, at one frame an iteration.
BENCHMARK(RideOf35Parts)->Iterations(20 * Workshop::kFramesPerSecond)->Unit(benchmark::kMillisecond);

} // namespace
