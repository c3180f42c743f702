#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/window.h"

namespace App {

/// One run of the game, the same for the player's program, the `Driver` and the benchmarks. A process has one.
class Application {
public:
    /// Opens the save, and starts nothing yet. Throws when the folder cannot be used or is in use.
    explicit Application(const std::filesystem::path& dataFolder);
    /// Raises `Device::Quitting`, and saves.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Opens a window of the size of `Engine::Screen`, unless one is open. Only drawn frames need it.
    Platform::Window& OpenWindow(Platform::Window::Kind kind);

    /// Runs the start-up hooks and loads the first scene: `scene`, or the project's when that is empty.
    void Start(const std::string& scene = {});
    bool IsStarted() const { return _started; }

    enum class Drawing { Skip, Draw };
    /// Runs one frame, `seconds` after the last.
    void RunFrame(float seconds, Drawing drawing);

private:
    std::unique_ptr<Platform::Window> _window;
    bool _started = false;
};

} // namespace App
