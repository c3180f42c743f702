/*
 * Creates the SDL window and its OpenGL ES 3 context, and links them to the engine. Input flows
 * from SDL's queue through `PollEvents` and `Handle` to `Input`, `Screen` and `Device`; finished
 * frames come back through `Engine::FramePresenter` to `Present`. `PublishSize` keeps the scale
 * between window points and pixels, which `ToScreen` needs for pointer positions. An offscreen
 * window skips the size setup and copies its frames out instead of swapping.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/frame.h"
#include "platform/device.h"

namespace Platform {
namespace {

using Engine::Input;
using Engine::Screen;
using Engine::Vec2;
using Engine::Vec2i;
using PointerType = Engine::PointerEvent::Type;

constexpr const char* kTitle = "Rattletrap";
constexpr int kSmallestSide = 160;
/// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.94f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Shrinks by the tighter side, so the proportions stay. 1000x2000 in a usable 1600x1000 has ratios
// 1.6 and 0.5; 0.5 * 0.94 gives 470x940. A size that already fits, or a display that cannot be
// measured, leaves it unchanged.
Vec2i FitToDisplay(Vec2i size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (size.x <= usable.w && size.y <= usable.h)) return size;
    const Vec2 room = Vec2(usable.w, usable.h) / Vec2(size);
    return Vec2i(Vec2(size) * std::min(room.x, room.y) * kLargestShareOfDisplay);
}

SDL_Window* CreateWindow(Vec2i size, Window::Kind kind) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Stored as BGRA, pixels are read back from memory as they stand; a window on a desktop shows no alpha.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kind == Window::Kind::Offscreen ? 8 : 0);

    if (kind == Window::Kind::Desktop) size = FitToDisplay(size);
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Losing focus does not pause the game; being minimized does.
void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Device::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Device::SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: Device::SetPaused(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: Device::SetPaused(false); break;
        default: break;
    }
}

} // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The driver is chosen during initialization, so the hint comes before it. The override
        // priority also beats an SDL_VIDEODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from turning interrupt and termination signals into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // With no display SDL quietly picks a driver that shows nothing, which is only welcome when asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // `SDL_GetHint` also sees the environment variable, so a driver the user named there is
    // accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so the subsystem is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members' declaration order matters: video comes up before the window, and the window before
// the context. They are torn down in reverse, also when the body throws.
Window::Window(Vec2i size, Kind kind)
    : _kind(kind),
      _video(kind),
      _window(CreateWindow(size, kind), SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("The game needs OpenGL ES 3, which this display does not offer");
    Engine::FramePresenter() = [this] { Present(); };
    if (kind == Kind::Offscreen) return;

    SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    PublishSize();
}

Window::~Window() {
    // Whatever was made in the context goes with it.
    Engine::ReleaseGraphics();
    // The presenter holds `this`, so it must not outlive the window.
    Engine::FramePresenter() = nullptr;
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvent() {
    // With a null argument SDL leaves the event in the queue, where `PollEvents` finds it.
    SDL_WaitEvent(nullptr);
}

void Window::Present() {
    // Nothing shows an offscreen frame, so this does what showing it would.
    if (_kind == Kind::Offscreen) {
        Engine::CopyOutScreen();
    } else {
        SDL_GL_SwapWindow(_window.get());
    }
}

// SDL reports the first finger on a touch screen as the left mouse button.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: Input::Post({PointerType::Move, ToScreen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, both press and release.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Post({event.button.state == SDL_PRESSED ? PointerType::Press : PointerType::Release,
                         ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL:
            Input::Post({PointerType::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) PublishSize();
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND: Device::SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Device::SetPaused(false); break;
        case SDL_QUIT: Device::Quit(); break;
        default: break;
    }
}

void Window::PublishSize() {
    Vec2i points;
    Vec2i pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // A side of 0 keeps the last good size and scale, and avoids a division by zero.
    if (std::min({points.x, points.y, pixels.x, pixels.y}) <= 0) return;
    // On a high-density display, 800x600 points with 1600x1200 pixels give a scale of 2.
    _pixelsPerPoint = Vec2(pixels) / Vec2(points);
    Screen::Resize(pixels);
}

// Aims at the middle of the point and flips the y axis, as SDL counts from the top and the engine
// from the bottom. With scale 2 and height 1200, (0, 0) becomes (1, 1199).
Vec2 Window::ToScreen(int windowX, int windowY) const {
    const Vec2 fromTop = (Vec2(windowX, windowY) + 0.5f) * _pixelsPerPoint;
    return {fromTop.x, static_cast<float>(Screen::Height()) - fromTop.y};
}

} // namespace Platform
