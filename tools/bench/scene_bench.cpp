/*
 * Times making and destroying a large scene from a template that is parsed once, before the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/templates.h"
#include "support/stage.h"

namespace {

using namespace Engine;

/// 2,000 objects, each with a component that refers to another object.
void InstantiateAndDestroyScene(benchmark::State& state) {
    const Testing::Stage stage;
    constexpr std::string_view kProp = R"({"components": {"EventHandler": {"event": {},
        "OnEvent": [{"target": "..", "method": "SetActive", "argument": true}]}}})";
    std::string children;
    // The comma goes before each entry but the first, as JSON allows none at the end.
    for (int index = 0; index < 2000; ++index) children += fmt::format("{}\"P{}\": {}", index ? "," : "", index, kProp);
    const Ref<SceneObject> scene = Templates::FromText("{\"children\": {" + children + "}}");
    for ([[maybe_unused]] auto run : state) {
        Instantiate(scene)->Destroy();
        // Timed as well, so that work which Destroy leaves to the next frame counts.
        Testing::Stage::RunFrames();
    }
}
BENCHMARK(InstantiateAndDestroyScene)->Unit(benchmark::kMillisecond);

} // namespace
