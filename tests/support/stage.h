#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace Testing {

/// An empty, running scene with every type published: for tests of single components, without the game around them.
class Stage {
public:
    static constexpr float kFrame = 1.0f / 60;

    Stage();

    /// Instantiates a template that is written in place.
    static Engine::Ref<Engine::SceneObject> Spawn(std::string_view json);
    static void RunFrames(int frames = 1, float delta = kFrame);
    static void RunFor(float seconds);
};

} // namespace Testing
