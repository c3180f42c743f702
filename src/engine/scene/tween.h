#pragma once

#include <functional>
#include <memory>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;
struct TweenState;

/// A handle to a running tween; dropping it lets the tween run on. It takes its first step after the frame's updates.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween& WithEase(Ease ease);
    Tween& WithDelay(float seconds);
    /// Ignores the time scale.
    Tween& Unscaled();
    /// Runs when the delay is over, before the first step.
    Tween& OnStart(std::function<void()> action);
    /// Runs after the last step; not for a tween that is cut short.
    Tween& OnComplete(std::function<void()> action);
    /// Runs last, however the tween ends, also when its owner is gone: the place to release what it holds.
    Tween& Finally(std::function<void()> action);
    /// Also ends the tween when `target` is destroyed.
    Tween& While(Ref<Object> target);

    bool IsRunning() const;
    void Kill();

private:
    std::weak_ptr<TweenState> _state;
};

/// A tween ends when its owner is destroyed, not when it is switched off. One of duration 0 delivers its end value.
namespace Tweens {

/// Calls `apply` every frame with the eased progress, which ends at exactly 1.
Tween Run(const Object* owner, float seconds, std::function<void(float)> apply);
Tween After(const Object* owner, float seconds, std::function<void()> action);

template <class T, class Setter>
Tween Value(const Object* owner, T from, T to, float seconds, Setter set) {
    return Run(owner, seconds, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

/// These start from the pose that `target` has when the delay is over, and end with `target` too.
Tween Move(const Object* owner, Ref<SceneObject> target, Vec3 position, float seconds);
Tween Scale(const Object* owner, Ref<SceneObject> target, Vec3 scale, float seconds);
Tween Rotate(const Object* owner, Ref<SceneObject> target, Quat rotation, float seconds);

void Step();
/// Frees the tweens that have ended or lost their owner.
void Sweep();

} // namespace Tweens
} // namespace Engine
