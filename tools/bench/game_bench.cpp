/*
 * Plays the real game through a Driver and reports how long its frames take. Each benchmark opens
 * a level and brings it to the state of interest before BeginFrames, so that this work stays out
 * of the figures. The timed loop then rides, waits or restarts, and ReportFrames turns the
 * driver's own statistics into counters. The time of the benchmark itself covers the whole loop,
 * so the counters are what tells about single frames.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <sstream>

#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/autoplay/mechanic.h"
#include "vehicle/parts/part.h"

namespace {

using namespace Testing;

enum class Frames { Undrawn, Drawn };

/// Starts the measuring, after one frame that has the shaders built.
void BeginFrames(Driver& game, Frames frames) {
    game.DrawEveryFrame(frames == Frames::Drawn);
    game.Step();
    // Reading the statistics starts them afresh, so the result is dropped here to leave the first
    // frame and all the preparation out of the report.
    game.Stats();
}

void ReportFrames(benchmark::State& state, const FrameStats::Report& stats) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = stats.frames;
    state.counters["ms_p50"] = stats.frameMedian;
    state.counters["ms_p99"] = stats.frame99th;
    state.counters["ms_max"] = stats.frameLongest;
    // Linux gives this peak in kilobytes. It covers the whole life of the process, preparation
    // included, and belongs to one benchmark because each runs in a process of its own.
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// A single pass, because the vehicle is built once before the loop and the ride uses it up.
// Without the fixed count the library would repeat the loop until it had run long enough.
void WholeRun(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

/// A level's reference vehicle, ridden to the finish. Of all levels, ice_07 and ice_12 cost the most to draw.
void RideLevel(benchmark::State& state, const char* level, Frames frames) {
    Driver game;
    OpenLevel(game, level);
    const Plan plan = Plan::ForCurrentLevel();
    Mechanic(game).Build(plan.build);
    BeginFrames(game, frames);
    for ([[maybe_unused]] auto run : state) {
        if (Ride(game, {plan.releases}).end != "finish") state.SkipWithError("the ride was lost");
    }
    ReportFrames(state, game.Stats());
}
BENCHMARK_CAPTURE(RideLevel, meadow_12_drawn, "meadow_12", Frames::Drawn)->Apply(WholeRun);
BENCHMARK_CAPTURE(RideLevel, ice_07_drawn, "ice_07", Frames::Drawn)->Apply(WholeRun);
BENCHMARK_CAPTURE(RideLevel, ice_12_drawn, "ice_12", Frames::Drawn)->Apply(WholeRun);

/// A level's reference vehicle with every empty cell filled: propellers behind, wheels below, and frames.
std::vector<std::string> FilledUp(const std::vector<std::string>& picture) {
    std::vector<std::string> rows;
    for (const std::string& drawn : picture) {
        // Compares addresses, not text, so that an upper row with the same words as the last one
        // is not taken for it. This needs the loop variable to be a reference.
        const bool lowest = &drawn == &picture.back();
        std::istringstream cells(drawn);
        std::string& row = rows.emplace_back();
        for (std::string cell; cells >> cell;) {
            // An empty row means that this is the leftmost cell. The rows ". Driver ." and ".
            // wheel_1 ." become "propeller_4 Driver frame_2" and "wheel_4 wheel_1 wheel_4": in the
            // lowest row wheels win over the propeller.
            const char* filler = lowest ? "wheel_4" : row.empty() ? "propeller_4" : "frame_2";
            row += (cell == "." ? filler : cell) + " ";
        }
    }
    return rows;
}

/// A vehicle that fills the 7 by 5 grid, for as far as it gets.
void RideFullGrid(benchmark::State& state, const char* level, Frames frames) {
    constexpr int kCells = 35;
    Driver game;
    OpenLevel(game, level);
    const Plan plan = Plan::ForCurrentLevel();
    Mechanic(game).Build(FilledUp(plan.build));
    BeginFrames(game, frames);
    int wholeFrames = 0;
    // Counts the calls during which all 35 parts are still on the vehicle, which shows how much of
    // the ride had the full load.
    const auto count = [&](float) { wholeFrames += Game::Part::PartsInCar.size() == kCells ? 1 : 0; };
    // A lost ride is no error here, unlike in RideLevel; the distance tells how far it got.
    for ([[maybe_unused]] auto run : state) state.counters["distance"] = Ride(game, {plan.releases, 0, count}).x;

    const FrameStats::Report stats = game.Stats();
    ReportFrames(state, stats);
    state.counters["frames_whole"] = wholeFrames;
    // The whole as a multiple of its physics: a share of 0.25 gives 4. Drawing would blur this
    // figure, so drawn runs leave it out.
    if (frames == Frames::Undrawn) state.counters["times_physics"] = 1 / stats.physicsShare;
}
BENCHMARK_CAPTURE(RideFullGrid, meadow_12, "meadow_12", Frames::Undrawn)->Apply(WholeRun);
BENCHMARK_CAPTURE(RideFullGrid, canyon_11, "canyon_11", Frames::Undrawn)->Apply(WholeRun);
BENCHMARK_CAPTURE(RideFullGrid, ice_08, "ice_08", Frames::Undrawn)->Apply(WholeRun);
BENCHMARK_CAPTURE(RideFullGrid, ice_12, "ice_12", Frames::Undrawn)->Apply(WholeRun);
BENCHMARK_CAPTURE(RideFullGrid, ice_12_drawn, "ice_12", Frames::Drawn)->Apply(WholeRun);

void ShowForAWhile(benchmark::State& state, Driver& game) {
    constexpr float kSeconds = 5;
    BeginFrames(game, Frames::Drawn);
    // This is game time, so the benchmark measures what it costs to produce five seconds of
    // frames.
    for ([[maybe_unused]] auto run : state) game.Wait(kSeconds);
    ReportFrames(state, game.Stats());
}

void DrawBuildScreen(benchmark::State& state) {
    Driver game;
    OpenLevel(game, "ice_12");
    Mechanic(game).Build(FilledUp(Plan::ForCurrentLevel().build));
    ShowForAWhile(state, game);
}
BENCHMARK(DrawBuildScreen)->Apply(WholeRun);

void DrawMap(benchmark::State& state) {
    Driver game;
    OpenLevel(game, "ice_12");
    DismissInterruptions(game);
    game.Tap("HomeButton");
    game.Until("map");
    ShowForAWhile(state, game);
}
BENCHMARK(DrawMap)->Apply(WholeRun);

/// `reload_ms` is the scene load alone. `ms_max` is the longest frame, which also has the level and the vehicle in it.
void Restart(benchmark::State& state) {
    Driver game;
    OpenLevel(game, "ice_12");
    Mechanic(game).Build(FilledUp(Plan::ForCurrentLevel().build));
    BeginFrames(game, Frames::Undrawn);
    for ([[maybe_unused]] auto run : state) {
        DismissInterruptions(game);
        game.Tap("StartButton");
        game.Until("RestartButton");
        game.Tap("RestartButton");
        // Back in the build phase, the next round can tap the start button again without building
        // anew.
        game.Until("build");
        game.Wait(1);
    }
    const FrameStats::Report stats = game.Stats();
    ReportFrames(state, stats);
    state.counters["reloads"] = stats.reloads;
    state.counters["reload_ms"] = stats.reloadMedian;
}
BENCHMARK(Restart)->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
