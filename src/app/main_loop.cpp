#include "app/main_loop.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "app/application.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/frame.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/vibration_motor.h"

namespace App {
namespace {

using Platform::Device;
using Platform::Window;

/// Holds the loop to the device's frame-rate target, sleeping away what a frame leaves over.
class FramePacer {
public:
    /// Gives the seconds since the last call. The frame drawn last is shown now if there is time to spare, and
    /// otherwise when the next one is drawn, after its physics.
    float WaitForNextFrame() {
        // A late frame is not made up for by hurrying the next ones.
        const Clock::time_point now = Clock::now();
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / Device::TargetFrameRate(), now);
        if (_due > now) Engine::ShowFrame();
        std::this_thread::sleep_until(_due);
        const Clock::time_point previous = std::exchange(_frameStart, Clock::now());
        return std::chrono::duration<float>(_frameStart - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _frameStart = Clock::now();
    Clock::time_point _due = _frameStart;
};

void PollEvents(Window& window) {
    Engine::Log::Guarded("Window events", [&] { window.PollEvents(); });
}

void SleepWhilePaused(Window& window) {
    Engine::ShowFrame();
    Platform::Prefs::Save();
    Engine::Audio::SetSuspended(true);
    while (Device::IsPaused() && !Device::IsQuitRequested()) {
        window.WaitForEvent();
        PollEvents(window);
    }
    Engine::Audio::SetSuspended(false);
}

} // namespace

void Play(const std::filesystem::path& dataFolder) {
    Application application(dataFolder);
    Window& window = application.OpenWindow(Window::Kind::Desktop);
    const Platform::VibrationMotor motor;
    Engine::Audio::Open(Engine::Audio::Output::Speakers);
    Engine::Random::Seed(std::random_device()());
    application.Start();

    for (FramePacer pacer; !Device::IsQuitRequested();) {
        const float seconds = pacer.WaitForNextFrame();
        PollEvents(window);
        application.RunFrame(seconds, Application::Drawing::Draw);
        if (Device::IsPaused()) SleepWhilePaused(window);
    }
}

} // namespace App
