#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "support/stage.h"

namespace {

using namespace Engine;
using Testing::Stage;

/// The game's road tile, 500 times over hills, up to the first ray that meets its colliders.
void GenerateRoad(benchmark::State& state) {
    const Stage stage;
    std::string nodes = "[0, 0]";
    for (int node = 1; node <= 41; ++node) nodes += fmt::format(", [{}, {}]", node * 50, node % 2 * 8);
    const Ref<SceneObject> track = Templates::FromText(fmt::format(R"({{"components": {{"Spline": {{"nodes": [{}]}},
        "VarbendTiling": {{"mesh": "models/track/road_meadow.glb", "mode": "RepeatChunks", "updateInPlayMode": true,
                           "useClamp": true, "minMaxClamp": [0, 2000]}}}}}})",
                                                                   nodes));
    for ([[maybe_unused]] auto run : state) {
        const Ref<SceneObject> road = Instantiate(track);
        Stage::RunFrames();
        if (!Physics::Raycast({{1900, 50, 0}, kDown})) state.SkipWithError("the road is not solid");

        state.PauseTiming();
        road->Destroy();
        Stage::RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(GenerateRoad)->Unit(benchmark::kMillisecond);

/// A shipped level with its road, ground and scenery: made, made solid, and taken away again.
void StartAndEndLevel(benchmark::State& state) {
    const Stage stage;
    const Ref<SceneObject> original = Templates::Load("levels/meadow_03");
    for ([[maybe_unused]] auto run : state) {
        const Ref<SceneObject> level = Instantiate(original);
        Stage::RunFrames(3);
        level->Destroy();
        Stage::RunFrames();
    }
}
BENCHMARK(StartAndEndLevel)->Unit(benchmark::kMillisecond);

} // namespace
