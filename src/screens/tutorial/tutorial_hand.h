#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace Game {

/// The pointing hand. It belongs on an overlay canvas, and points at rectangles of overlays or at 3D objects.
/// Each call replaces whatever the hand was doing, with its follow-up.
class TutorialHand : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Table<TutorialHand> table);

    /// With `animateClick` it then throbs there.
    void Show(Ref<SceneObject> target, bool animateClick);
    /// Appears at one, glides to the other and vanishes, over and over.
    void ShowMove(Ref<SceneObject> target, Ref<SceneObject> targetTwo);
    void Hide();

    /// What the hand is asking for: a tap on `from`, a drag from there when `to` is set, or, with neither, nothing.
    struct Gesture {
        Ref<SceneObject> from, to;
    };
    const Gesture& Shown() const { return _gesture; }

    // The single animations. `nextDo` may be empty.
    void ShowAnimate(Action nextDo);
    void Move(Ref<SceneObject> target, Ref<SceneObject> targetTwo, Action nextDo);
    void HideAnimate(Action nextDo);

    static inline Ref<TutorialHand> Instance;

private:
    /// One frame of an animation; true when it has finished.
    using UpdateCycle = bool (TutorialHand::*)();

    void OnCreate() override { Instance = this; }
    void Update() override;

    void Run(UpdateCycle step, Action nextDo);
    bool Grow();
    bool Shrink();
    bool Glide();
    bool Pulse();
    /// Takes the scale a frame's share of the way to `goal`, and gives it.
    float ApproachScale(float goal);

    Vec2 minMaxAnimateClick{0.85f, 1}; ///< The scales between which it throbs.
    float animateClickSpeed = 6;       ///< Radians a second.

    Gesture _gesture;
    Ref<SceneObject> _target, _targetTwo;
    UpdateCycle _currentUpdate = nullptr;
    Action _nextDo;
};

} // namespace Game
