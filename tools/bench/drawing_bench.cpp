/*
 * Times whole frames of a busy scene that is drawn offscreen. The track and the widgets go in
 * first; then props are added in batches, with a frame drawn after each batch, until the camera
 * sees enough triangles. The counts of that last trial frame are reported beside the time, so that
 * two results can be compared for the same load.
 */
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/render/frame.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;

constexpr int kTrackLength = 1000;
constexpr int kPropsAtATime = 70;
constexpr int kTrianglesToDraw = 60'000;

Ref<SceneObject> Place(const std::string& model, Vec3 position, std::string_view layer) {
    const Ref<SceneObject> object = SceneObject::Create(model);
    object->SetPosition(position);
    object->SetLayer(LayerIndex(layer));
    object->Add<MeshRenderer>()->mesh = Assets::Load<Mesh>("models/" + model + ".glb");
    return object;
}

void BuildTrack() {
    for (const char* tile : {"track/road_meadow", "track/ground_meadow"}) {
        for (float x = -48; x < kTrackLength;) {
            // As on a real track, no two chunks share a mesh.
            Shared<Mesh>& mesh = Place(tile, {x, 0, 0}, "Road")->Get<MeshRenderer>()->mesh;
            // The reference points into the renderer, so this assignment swaps the loaded mesh for
            // a copy of its own.
            mesh = std::make_shared<Mesh>(mesh->Data());
            // The loop moves on by the width of the tile just placed, so neighbours meet without a
            // gap. It needs meshes of a width above zero to end.
            x += mesh->GetBounds().Size().x;
        }
    }
}

/// Lines the whole track with props until enough triangles are in view.
DrawStats ScatterProps() {
    const std::array props{"tree_round", "tree_tall", "bush", "flowers", "grass", "mushroom", "rock"};
    // The fixed seed puts the props in the same places on every run.
    RandomStream random(1);
    DrawStats stats;
    while (stats.meshTriangles < kTrianglesToDraw) {
        for (int i = 0; i < kPropsAtATime; ++i) {
            const int x = random.Range(0, kTrackLength);
            const float z = random.Range(7.0f, 40.0f);
            Place(std::string("scenery/") + props[i % props.size()], {x, 0, z}, "Decor");
        }
        // Only a drawn frame tells how many triangles are in view, as many props land out of
        // sight. The total can pass the goal by up to one batch.
        stats = DrawFrame(Screen::Size());
    }
    return stats;
}

/// 50 images and 50 labels.
void BuildWidgets() {
    const Ref<SceneObject> canvas = Instantiate(Templates::Load("ui/canvas"));
    for (int i = 0; i < 50; ++i) {
        // Five columns 210 apart and ten rows 180 apart, centred on zero. Widget 7 is in column 2
        // and row 1, at (0, -630), and reads 1007. Doubled braces come out of the formatting as
        // single ones.
        const std::string counter = fmt::format(R"({{"base": "ui/counter", "scale": 0.7,
            "components": {{"RectTransform": {{"position": [{}, {}]}}}},
            "children": {{"Icon": null, "Label": {{"components": {{"Label": {{"text": "{}"}}}}}}}}}})",
                                                i % 5 * 210 - 420, i / 5 * 180 - 810, 1000 + i);
        Instantiate(Templates::FromText(counter), {.parent = canvas});
    }
}

/// One whole frame at 540x960, until its pixels can be read: a long track, the colour grade and 100 widgets.
void DrawRideFrame(benchmark::State& state) {
    // Locals go in reverse order: the stage first, then the application, and the folder it was
    // given last.
    const Testing::TempFolder folder;
    App::Application application(folder.Path());
    application.OpenWindow(Platform::Window::Kind::Offscreen);
    const Testing::Stage stage;
    stage.Spawn(R"({"base": "cameras/world", "position": [-11, 7.5, -4], "rotation": [14, 78, 0]})");
    BuildTrack();
    BuildWidgets();
    stage.RunFrames();

    const DrawStats stats = ScatterProps();
    state.counters["renderers"] = static_cast<double>(Renderer::All().size());
    state.counters["triangles"] = stats.meshTriangles;
    state.counters["calls"] = stats.calls;
    for ([[maybe_unused]] auto run : state) {
        application.RunFrame(stage.kFrame, App::Application::Drawing::Draw);
        ShowFrame();
    }
}
BENCHMARK(DrawRideFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(200);

} // namespace
