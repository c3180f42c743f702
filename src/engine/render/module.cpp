/*
 * Makes the render types known by name to content, ties file endings to the functions that read
 * them, and adds the step that empties the draw requests once a frame.
 */
#include "engine/render/module.h"

#include "engine/assets/table.h"
#include "engine/core/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/files/gltf_file.h"
#include "engine/render/files/image_file.h"
#include "engine/render/follow_rig.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace Engine {

void RegisterRender() {
    Types::Add<Camera, FollowRig, LineRenderer, Material, MeshRenderer, ParticleSystem>();

    // A loader gets the whole file as bytes; the first argument is not needed by any of these
    // four.
    Assets::AddLoader(".glb", [](auto, const std::string& bytes) { return std::make_shared<Mesh>(ReadGlb(bytes)); });
    Assets::AddLoader(".glsl", [](auto, const std::string& bytes) { return std::make_shared<Shader>(bytes); });
    Assets::AddLoader(".png", [](auto, const std::string& bytes) { return ReadPng(bytes); });
    Assets::AddLoader(".svg", [](auto, const std::string& bytes) { return ReadSvg(bytes); });

    // Goes to the front of the input phase, so that requests made later in the frame, even by
    // input steps, last until the next one begins.
    FrameLoop::Prepend(FramePhase::Input, "draw requests", [] { Graphics::Requests().clear(); });
}

} // namespace Engine
