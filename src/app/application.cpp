#include "app/application.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>

#include "app/modules.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/memory.h"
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

/// A software rasteriser fills pixels on one thread per processor, while the frame's vertices are transformed on the
/// thread that draws, which is the one that the frame waits for. Measured at 540x960 on 4, 8 and 15 processors,
/// frames took no longer, and less work, with one processor left to that thread and no more than eight filling.
/// The player's own setting stays. It has to be made before the first window opens.
void ShareProcessorsWithRasteriser() {
    constexpr int kMostFillingThreads = 8;
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const int processors = sched_getaffinity(0, sizeof(usable), &usable) == 0 ? CPU_COUNT(&usable) : 1;
    const int threads = std::clamp(processors - 1, 0, kMostFillingThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

void PrepareProcess() {
    KeepFreedMemory();
    ShareProcessorsWithRasteriser();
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
}

Platform::Window& Application::OpenWindow(Platform::Window::Kind kind) {
    if (!_window) {
        _window = std::make_unique<Platform::Window>(Screen::Size(), kind);
        KeepCompiledShadersIn(Device::CacheFolder() / "programs");
    }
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
