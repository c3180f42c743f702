/*
 * Brings up the engine with an empty scene, and advances it by ticking the frame loop directly.
 */
#include "support/stage.h"

#include "app/modules.h"
#include "engine/assets/content_files.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace Testing {

using namespace Engine;

Stage::Stage() {
    App::RegisterModules();
    // Has to come before the start, which asks for the scene of this name.
    ContentFiles::Override("scenes/empty.json", "{}");
    Scenes::Start("empty");
}

Ref<SceneObject> Stage::Spawn(std::string_view json) {
    return Instantiate(Templates::FromText(json));
}

void Stage::RunFrames(int frames, float delta) {
    for (int frame = 0; frame < frames; ++frame) FrameLoop::Tick(delta);
}

void Stage::RunFor(float seconds) {
    // Rounds to whole frames: half a second is 30.
    RunFrames(RoundToInt(seconds / kFrame));
}

} // namespace Testing
