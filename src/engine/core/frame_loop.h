#pragma once

#include <functional>
#include <string>

namespace Engine {

/// The parts of a frame, in order. `FixedUpdate` and `Physics` repeat once for each physics step that is due.
enum class FramePhase {
    Input,
    FixedUpdate,
    Physics,
    Update,
    Routines, ///< Routines, tweens and animation.
    LateUpdate,
    Draw,
    Cleanup, ///< Destruction, then a pending scene load.
    Commit,
};

/// The editable list of what runs in a frame. Edit it at start-up, not from inside a frame.
class FrameLoop {
public:
    using Step = std::function<void()>;

    /// An exception in a step is logged under its `name`, and the frame goes on.
    static void Append(FramePhase phase, std::string name, Step step);
    static void Prepend(FramePhase phase, std::string name, Step step);

    /// Runs one frame, `realDelta` seconds after the last.
    static void Tick(float realDelta);
};

} // namespace Engine
