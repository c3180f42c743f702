/*
 * Enters `Input::BeginFrame` in the frame loop's input phase, by `Prepend`.
 */
#include "engine/input/module.h"

#include "engine/core/frame_loop.h"
#include "engine/input/input.h"

namespace Engine {

void RegisterInput() {
    FrameLoop::Prepend(FramePhase::Input, "Input", Input::BeginFrame);
}

} // namespace Engine
