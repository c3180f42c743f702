/*
 * Draws whole frames and keeps drawing apart from showing. Cameras with a texture of their own
 * come first, so that the screen's cameras can use the results; then the screen's cameras and the
 * overlays are drawn in one merged order. That goes straight into the window, or into a
 * multisampled image that is resolved and copied there. `DrawFrame` marks the frame as unshown,
 * and `ShowFrame` clears the mark and calls the presenter.
 */
#include "engine/render/frame.h"

#include <utility>

#include "engine/assets/content_files.h"
#include "engine/render/files/image_file.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/passes/camera_pass.h"

namespace Engine {
namespace {

constexpr int kSamples = 4;

/// What lasts from one drawn frame to the next.
struct FrameState {
    CameraPass cameraPass;
    Painter painter;
    Shared<RenderTexture> multisampled;
    Vec2i size{1};
    std::optional<bool> antiAliasing;
    bool unshown = false; ///< Whether the last frame drawn waits to be shown.
};

/// The window, or the multisampled image that stands in for it until the frame is complete.
Target ScreenTarget(FrameState& state, int samples) {
    // A target without a texture is the window itself.
    if (samples == 1) return {nullptr, state.size, samples};
    return {Resized(state.multisampled, state.size), state.size, samples};
}

std::vector<Ref<Camera>> SortedCameras() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->sortingOrder; });
    return cameras;
}

void DrawTextureCameras(FrameState& state, int samples) {
    for (const Ref<Camera>& camera : SortedCameras()) {
        const Shared<RenderTexture> texture = camera ? camera->targetTexture : nullptr;
        if (!texture) continue;
        camera->Guarded([&] { state.cameraPass.Draw(*camera, {texture, texture->Size(), samples}); });
        // Resolved before the next camera draws, which may have this texture in its scene.
        Device::Get().Resolve(*texture);
    }
}

void DrawScreen(FrameState& state, const Target& screen) {
    Device& device = Device::Get();
    std::vector<Ref<Camera>> cameras = SortedCameras();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->targetTexture != nullptr; });
    // A camera with a sky covers every pixel, and a software rasteriser is better off not clearing them first.
    if (cameras.empty() || cameras.front()->clear != ClearMode::Sky) {
        screen.Bind();
        device.Clear(kBlack);
    }

    const std::vector<FlatLayer*> overlays = FlatLayer::ShownBy(nullptr);
    auto overlay = overlays.begin();
    // Goes on from where the last call stopped. With overlays of order 0 and 5 and cameras of 0
    // and 5, the first camera has nothing below it, overlay 0 is painted before the second, and
    // overlay 5 is left for the top.
    const auto paintBelow = [&](int order) {
        state.painter.Clear();
        for (; overlay != overlays.end() && (*overlay)->GetPlacement().sortingOrder < order; ++overlay) {
            (*overlay)->PaintGuarded(state.painter);
        }
    };
    const auto drawPainted = [&] {
        if (state.painter.Batches().empty()) return;
        // Bound anew, since the camera drawn before may have left another target bound.
        screen.Bind();
        device.DrawFlat(state.painter, std::nullopt);
    };
    bool topPainted = false;
    const auto paintTop = [&] {
        paintBelow(std::numeric_limits<int>::max());
        topPainted = true;
    };
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;
        paintBelow(camera->sortingOrder);
        drawPainted();
        // The overlays above the last camera are painted while its scene is filled in.
        const bool last = &camera == &cameras.back();
        camera->Guarded([&] { state.cameraPass.Draw(*camera, screen, last ? paintTop : std::function<void()>()); });
    }
    // Still to do when there is no camera, the last one is gone, or its drawing ended before it
    // called `paintTop`.
    if (!topPainted) paintTop();
    drawPainted();
}

} // namespace

DrawStats DrawFrame(Vec2i pixels) {
    auto& state = Immortal<FrameState>();
    Device& device = Device::Get();
    // A window without an area still gets targets of one pixel.
    state.size = glm::max(pixels, 1);
    // An explicit setting wins; left open, the kind of device decides.
    const int samples = state.antiAliasing.value_or(!device.IsSoftware()) ? kSamples : 1;
    // Drawn straight into the window, the last frame is shown just before the window is drawn on.
    if (samples == 1) {
        device.BeforeDrawingOnWindow(ShowFrame);
    } else {
        ShowFrame();
    }

    DrawTextureCameras(state, samples);
    const Target screen = ScreenTarget(state, samples);
    DrawScreen(state, screen);
    if (screen.texture) {
        device.Resolve(*screen.texture);
        device.CopyToWindow(*screen.texture);
    }
    // Takes back an action that did not run, which would otherwise show a frame at some later
    // drawing on the window.
    device.BeforeDrawingOnWindow({});
    state.unshown = true;
    // Taking the stats also ends the device's frame: it flushes the commands and lets go of unused
    // meshes and images.
    return device.TakeStats();
}

void ShowFrame() {
    // The mark is cleared before the presenter is called, so a frame is shown once at most;
    // without a presenter the frame just counts as shown.
    if (std::exchange(Immortal<FrameState>().unshown, false) && FramePresenter()) FramePresenter()();
}

std::function<void()>& FramePresenter() {
    static std::function<void()> presenter;
    return presenter;
}

Shared<Texture> ReadScreen() {
    const Vec2i size = Immortal<FrameState>().size;
    // The size is that of the last `DrawFrame`. Rows come bottom first, as `WritePng` expects
    // them.
    return std::make_shared<Texture>(size, Texture::Format::Rgba, Device::Get().ReadWindow(size));
}

void SaveScreenshot(const std::string& pngFile) {
    WritePng(*ReadScreen(), pngFile);
}

void CopyOutScreen() {
    Device::Get().CopyOutWindow(Immortal<FrameState>().size);
}

// Takes effect with the next `DrawFrame`.
void SetAntiAliasing(std::optional<bool> on) {
    Immortal<FrameState>().antiAliasing = on;
}

void CheckShaders() {
    Device& device = Device::Get();
    for (const std::string& file : ContentFiles::List("shaders")) {
        // Loading and compiling are guarded for each file, so one broken shader does not keep the
        // rest from being checked.
        if (file.ends_with(".glsl")) Log::Guarded("shader", [&] { device.Compile(*Assets::Load<Shader>(file)); });
    }
}

void KeepCompiledShadersIn(std::filesystem::path folder) {
    Gl::KeepLinkedProgramsIn(std::move(folder));
}

void ReleaseGraphics() {
    // Without this, the next `ShowFrame` would present a frame whose context is gone.
    Immortal<FrameState>().unshown = false;
    Device::Release();
}

} // namespace Engine
