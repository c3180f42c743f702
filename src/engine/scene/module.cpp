/*
 * Makes the project settings known as a type and hooks the scene system into the frame loop, one
 * named step at a time. The scheduler has a step for each of the three update passes of a
 * component.
 */
#include "engine/scene/module.h"

#include "engine/core/dispatcher.h"
#include "engine/core/frame_loop.h"
#include "engine/core/routine.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tween.h"

namespace Engine {

void RegisterScenes() {
    Types::Add<ProjectSettings>();

    FrameLoop::Append(FramePhase::Input, "Dispatcher", Dispatcher::RunQueued);
    FrameLoop::Append(FramePhase::FixedUpdate, "Fixed updates", Scheduler::FixedUpdate);
    FrameLoop::Append(FramePhase::Update, "Updates", Scheduler::Update);
    // Routines and tweens share a phase, so the order of these two lines matters.
    FrameLoop::Append(FramePhase::Routines, "Routines", Routines::Step);
    FrameLoop::Append(FramePhase::Routines, "Tweens", Tweens::Step);
    FrameLoop::Append(FramePhase::LateUpdate, "Late updates", Scheduler::LateUpdate);
    FrameLoop::Append(FramePhase::Cleanup, "End of frame", Scenes::EndFrame);
}

} // namespace Engine
