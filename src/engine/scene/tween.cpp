/*
 * Keeps the tweens in one list and moves them on with each `Step`. A `Tween` holds a weak
 * reference to its state, so its setters do nothing once the state is gone. `Sweep` ends the
 * tweens that lost an owner and takes the ended ones off the list. Callbacks may start or kill
 * tweens and destroy owners, which is why a step checks `IsRunning` again after them.
 */
#include "engine/scene/tween.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct TweenState {
    std::vector<Handle> owners;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false, ended = false;
    std::function<void(float)> apply;
    std::vector<std::function<void()>> onStart, onComplete, finally;

    bool IsRunning() const { return !ended && std::ranges::all_of(owners, &Handle::Get); }

    /// Runs `actions` once and forgets them.
    static void Fire(std::vector<std::function<void()>>& actions) {
        // The list is emptied before the calls, so an action that kills its own tween does not set
        // off the same list again.
        for (const auto& action : std::exchange(actions, {})) Log::Guarded("Tween", action);
    }

    void End() {
        ended = true;
        Fire(finally);
    }

    void Step() {
        elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed < delay) return;
        Fire(onStart);
        // `elapsed` includes the delay: with a delay of 0.5 and a duration of 2, 1.5 seconds give
        // 0.5. A duration of 0 goes straight to 1 and avoids the division.
        const float progress = duration > 0 ? Clamp01((elapsed - delay) / duration) : 1;
        if (apply && IsRunning()) Log::Guarded("Tween", [&] { apply(Eased(ease, progress)); });
        // A tween that `apply` killed, or whose owner it destroyed, stops here without its
        // `onComplete` actions.
        if (progress < 1 || !IsRunning()) return;
        // Set beforehand, so that `IsRunning` is already false inside `onComplete`.
        ended = true;
        Fire(onComplete);
        End();
    }
};

namespace {

std::vector<Shared<TweenState>>& All() {
    return Immortal<std::vector<Shared<TweenState>>>();
}

/// Runs `change` on the tween, if it still exists.
template <class Change>
void Edit(const std::weak_ptr<TweenState>& tween, Change change) {
    if (const Shared<TweenState> state = tween.lock()) change(*state);
}

template <class T>
Tween Pose(const Object* owner, Ref<SceneObject> target, T to, float seconds, T (SceneObject::*get)() const,
           void (SceneObject::*set)(T)) {
    // Shared between two closures: the start action writes the pose once the delay is over, and
    // `apply` reads it at each step.
    const auto from = std::make_shared<T>();
    // At 1 this sets `to` itself, free of rounding from the interpolation.
    const auto apply = [=](float t) { ((*target).*set)(t == 1 ? to : LerpUnclamped(*from, to, t)); };
    return Tweens::Run(owner, seconds, apply).While(target).OnStart([=] { *from = ((*target).*get)(); });
}

} // namespace

Tween& Tween::WithEase(Ease ease) {
    Edit(_state, [&](TweenState& state) { state.ease = ease; });
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    Edit(_state, [&](TweenState& state) { state.delay = seconds; });
    return *this;
}

Tween& Tween::Unscaled() {
    Edit(_state, [](TweenState& state) { state.unscaled = true; });
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    Edit(_state, [&](TweenState& state) { state.onStart.push_back(std::move(action)); });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    Edit(_state, [&](TweenState& state) { state.onComplete.push_back(std::move(action)); });
    return *this;
}

Tween& Tween::Finally(std::function<void()> action) {
    Edit(_state, [&](TweenState& state) { state.finally.push_back(std::move(action)); });
    return *this;
}

Tween& Tween::While(Ref<Object> target) {
    Edit(_state, [&](TweenState& state) { state.owners.push_back(target.GetHandle()); });
    return *this;
}

bool Tween::IsRunning() const {
    const Shared<TweenState> state = _state.lock();
    return state && state->IsRunning();
}

// Runs the `Finally` actions at once and skips `OnComplete`; the state stays in the list until the
// next `Sweep`.
void Tween::Kill() {
    Edit(_state, [](TweenState& state) { state.End(); });
}

namespace Tweens {

Tween Run(const Object* owner, float seconds, std::function<void(float)> apply) {
    const Shared<TweenState>& state = All().emplace_back(std::make_shared<TweenState>());
    state->owners = {owner->GetHandle()};
    state->duration = seconds;
    state->apply = std::move(apply);
    return Tween(state);
}

Tween After(const Object* owner, float seconds, std::function<void()> action) {
    // With an empty `apply`, the steps just count the time until the action is due.
    return Run(owner, seconds, {}).OnComplete(std::move(action));
}

Tween Move(const Object* owner, Ref<SceneObject> target, Vec3 position, float seconds) {
    return Pose(owner, target, position, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Scale(const Object* owner, Ref<SceneObject> target, Vec3 scale, float seconds) {
    return Pose(owner, target, scale, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Rotate(const Object* owner, Ref<SceneObject> target, Quat rotation, float seconds) {
    return Pose(owner, target, rotation, seconds, &SceneObject::Rotation, &SceneObject::SetRotation);
}

// Callbacks may start tweens, which take their first step in the next frame.
void Step() {
    // Goes through a copy, since starting a tween adds to the list and may move its elements.
    for (const Shared<TweenState>& state : std::vector(All())) {
        if (state->IsRunning()) state->Step();
    }
}

void Sweep() {
    for (const Shared<TweenState>& state : std::vector(All())) {
        if (!state->IsRunning()) state->End();
    }
    // Goes by `ended`, not by `IsRunning`: a tween that lost its owner during the loop above waits
    // for the next sweep, so that its `Finally` actions still run.
    std::erase_if(All(), [](const Shared<TweenState>& state) { return state->ended; });
}

} // namespace Tweens
} // namespace Engine
