#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

struct PointerEvent {
    enum class Type { Press, Release, Move, Wheel };

    Type type = Type::Move;
    Vec2 position{}; ///< Pixels from the bottom left of the screen.
    float wheel = 0; ///< Notches; positive away from the user.
};

/// The primary pointer (the left mouse button or the first touch), as of the start of this frame.
class Input {
public:
    /// Pixels from the bottom left of the screen.
    static Vec2 PointerPosition();
    /// How far the pointer moved during this frame, in pixels. The jump to a new touch is not a movement.
    static Vec2 PointerDelta();
    static bool IsHeld();
    /// A quick tap makes both of these true in the same frame.
    static bool WasPressed();
    static bool WasReleased();

    /// Everything that happened since the last frame, in order. Presses and releases alternate.
    static std::span<const PointerEvent> Events();

    /// For a screen that takes all input: meanwhile the pointer is never held, pressed, released or moved,
    /// except in `Events`, from which the UI is served.
    static void SetCaptured(bool captured);

    /// Queues an event for the next frame.
    static void Post(const PointerEvent& event);
    /// Makes the queued events current: the first step of every frame.
    static void BeginFrame();
};

} // namespace Engine
