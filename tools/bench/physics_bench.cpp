/*
 * Times single physics steps on a generated road, once with a welded vehicle driving over it and
 * once with nothing moving. Both benchmarks build their scene before the loop and destroy it
 * after.
 */
#include <benchmark/benchmark.h>

#include "support/physics_rig.h"
#include "support/stage.h"

namespace {

using namespace Testing;

/// One step of a welded block that rides over the hills of a 500-chunk road at 20 units a second.
void StepVehicle(benchmark::State& state) {
    const Stage stage;
    // The height is 0 at x = 0 and falls to -2 in the dips, so the block starts near the top of a
    // hill.
    const Ref<SceneObject> road = BuildRoad({.chunks = 500, .height = [](float x) { return std::cos(x / 15) - 1; }});
    TestVehicle vehicle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), {-3, 1, 0});
    vehicle.SetVelocity({20, 0, 0});
    for ([[maybe_unused]] auto run : state) RunSteps(1);
    state.counters["distance"] = vehicle.Position().x;
    vehicle.root->DestroyNow();
    road->DestroyNow();
}
BENCHMARK(StepVehicle)->Args({7, 5})->Args({4, 3})->Iterations(2000)->Unit(benchmark::kMillisecond);

void StepStaticColliders(benchmark::State& state) {
    const Stage stage;
    const Ref<SceneObject> road = BuildRoad({.chunks = static_cast<int>(state.range(0))});
    RunSteps(100);
    for ([[maybe_unused]] auto run : state) RunSteps(1);
    road->DestroyNow();
}
// Comparing 10 with 5000 chunks shows what resting colliders add to a step.
BENCHMARK(StepStaticColliders)->Arg(10)->Arg(5000)->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace
