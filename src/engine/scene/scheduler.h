#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

/// Calls the components' first runs and updates in execution order, ties in the order they were switched on, and
/// holds what waits for the end of the frame.
class Scheduler {
public:
    static void SwitchedOn(Component& component);

    static void FixedUpdate();
    static void Update();
    static void LateUpdate();

    /// `doomed` is a component or a scene object.
    static void DestroyLater(const Object& doomed);
    /// Keeps a destroyed object's memory until the frame ends.
    static void Bury(std::unique_ptr<Object> dead);
    /// Destroys what was waiting, ends the routines and tweens of the dead, and frees them.
    static void Collect();

private:
    static void FirstRuns();
    static void Enlist(Component& component);
    static void RunPass(Component::Pass pass, void (Component::*callback)());
};

} // namespace Engine
