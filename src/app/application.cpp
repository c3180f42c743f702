#include "app/application.h"

#include <malloc.h>

#include <mutex>

#include "app/modules.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/input/screen.h"
#include "engine/render/frame.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace App {
namespace {

using namespace Engine;
using Platform::Device;
using Platform::Prefs;

bool drawThisFrame = false;

/// A software rasteriser takes and frees large blocks in every frame. With glibc's default thresholds they go back to
/// the kernel each time, which makes a frame about five times as slow.
void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 1024 * kMebibyte);
    mallopt(M_TOP_PAD, 64 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
}

void PrepareProcess() {
    KeepFreedMemory();
    RegisterModules();
    FrameLoop::Append(FramePhase::Draw, "Drawing", [] {
        if (drawThisFrame) DrawFrame(Screen::Size());
    });
    FrameLoop::Append(FramePhase::Commit, "Preferences", Prefs::Save);
}

} // namespace

Application::Application(const std::filesystem::path& dataFolder) {
    Prefs::Open(dataFolder);
    Device::SetDataFolder(dataFolder);
    static std::once_flag prepared;
    std::call_once(prepared, PrepareProcess);
}

Application::~Application() {
    if (_started) Log::Guarded("Quitting", Device::Quitting);
    Prefs::Close();
    Audio::Close();
    if (_window) ReleaseGraphics();
}

Platform::Window& Application::OpenWindow(Platform::Window::Kind kind) {
    if (!_window) _window = std::make_unique<Platform::Window>(Screen::Size(), kind);
    return *_window;
}

void Application::Start(const std::string& scene) {
    _started = true;
    Scenes::Start(scene.empty() ? Scenes::NameAt(0) : scene);
}

void Application::RunFrame(float seconds, Drawing drawing) {
    drawThisFrame = drawing == Drawing::Draw;
    FrameLoop::Tick(seconds);
}

} // namespace App
