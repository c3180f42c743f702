#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// The game's one window, with its OpenGL ES 3 context current for as long as it lives.
class Window {
public:
    enum class Kind {
        Desktop,   ///< Resizable, and shrunk to fit a smaller display.
        Offscreen, ///< Needs no display, and has exactly the size asked for.
    };

    /// Throws, with a message meant for the player, when there is no display or no OpenGL ES 3.
    Window(Engine::Vec2i size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Passes what the user did on to `Engine::Input`, `Engine::Screen` and `Device`.
    void PollEvents();
    /// Sleeps until there is something for `PollEvents` to do.
    void WaitForEvent();

private:
    /// Keeps SDL's video system up, also through a constructor that throws half way.
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    /// Shows what was drawn: `Engine::FramePresenter` while the window stands.
    void Present();
    void Handle(const SDL_Event& event);
    void PublishSize();
    Engine::Vec2 ToScreen(int windowX, int windowY) const;

    Kind _kind;
    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Engine::Vec2 _pixelsPerPoint{1};
};

} // namespace Platform
