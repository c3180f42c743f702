/*
 * Animates the pointing hand as a small state machine. `Run` stores one step function and one
 * follow-up; `Update` calls the step each frame until it returns true, then runs the follow-up,
 * which may install the next step. `ShowMove` chains grow, glide and shrink and then calls itself
 * again, so it repeats until another call replaces the step.
 */
#include "screens/tutorial/tutorial_hand.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/mathf_extension.h"

namespace Game {
namespace {

constexpr int kExecutionOrder = -500;
constexpr float kApproachRate = 5; // Per second.
constexpr float kGrownScale = 0.95f, kGoneScale = 0.1f;
constexpr float kArrivalPixels = 10;

float FrameShare() {
    return kApproachRate * Time::Delta();
}

// A UI rectangle gives its screen position directly, while a 3D object is projected through the
// main camera. Depth is set to 0 in both cases.
Vec3 ScreenPoint(const SceneObject& target) {
    const Ref<RectTransform> rect = target.Get<RectTransform>();
    return {rect ? rect->ScreenRect().Center() : Vec2(Camera::Main()->WorldToScreenPoint(target.Position())), 0};
}

} // namespace

void TutorialHand::Describe(Table<TutorialHand> table) {
    table.Order(kExecutionOrder);
    table.Field<&TutorialHand::minMaxAnimateClick>("minMaxAnimateClick");
    table.Field<&TutorialHand::animateClickSpeed>("animateClickSpeed");
    table.Method<&TutorialHand::Hide>("Hide");
}

void TutorialHand::Show(Ref<SceneObject> target, bool animateClick) {
    if (!target) return;
    _gesture = {target, {}};
    _target = target;
    ShowAnimate([this, animateClick] {
        if (animateClick) Run(&TutorialHand::Pulse, {});
    });
}

void TutorialHand::ShowMove(Ref<SceneObject> target, Ref<SceneObject> targetTwo) {
    _gesture = {target, targetTwo};
    _target = target;
    const Action again = [this, target, targetTwo] { ShowMove(target, targetTwo); };
    ShowAnimate([this, target, targetTwo, again] { Move(target, targetTwo, [this, again] { HideAnimate(again); }); });
}

void TutorialHand::Hide() {
    _gesture = {};
    // The empty follow-up also ends a repeating `ShowMove`, whose next round would have been
    // started from there.
    HideAnimate({});
}

void TutorialHand::ShowAnimate(Action nextDo) {
    if (!_target) return;
    Owner().SetPosition(ScreenPoint(*_target));
    Run(&TutorialHand::Grow, std::move(nextDo));
}

void TutorialHand::Move(Ref<SceneObject> target, Ref<SceneObject> targetTwo, Action nextDo) {
    _target = target;
    _targetTwo = targetTwo;
    Run(&TutorialHand::Glide, std::move(nextDo));
}

void TutorialHand::HideAnimate(Action nextDo) {
    Run(&TutorialHand::Shrink, std::move(nextDo));
}

void TutorialHand::Run(UpdateCycle step, Action nextDo) {
    _currentUpdate = step;
    _nextDo = std::move(nextDo);
}

void TutorialHand::Update() {
    if (!_currentUpdate || !(this->*_currentUpdate)()) return;
    // Cleared before the follow-up runs, since clearing it afterwards would erase the step that
    // the follow-up installs.
    _currentUpdate = nullptr;
    // Moved out first, because a follow-up that calls `Run` assigns `_nextDo` and would otherwise
    // replace the function while it executes.
    if (const Action next = std::exchange(_nextDo, {})) next();
}

float TutorialHand::ApproachScale(float goal) {
    const float scale = Lerp(Owner().LocalScale().x, goal, FrameShare());
    Owner().SetLocalScale(Vec3(scale));
    return scale;
}

bool TutorialHand::Grow() {
    // The approach slows towards its goal, so a threshold ends it and the scale then snaps. From 0
    // at 60 frames a second, each frame covers about 0.083 of the rest, and frame 35 reaches about
    // 0.952.
    if (ApproachScale(1) < kGrownScale) return false;
    Owner().SetLocalScale(Vec3(1));
    return true;
}

bool TutorialHand::Shrink() {
    if (ApproachScale(0) > kGoneScale) return false;
    Owner().SetLocalScale(Vec3(0));
    return true;
}

bool TutorialHand::Glide() {
    // If the destination disappears midway, the glide counts as finished and the follow-up still
    // runs.
    if (!_targetTwo) return true;
    const Vec3 goal = ScreenPoint(*_targetTwo);
    Owner().SetPosition(Lerp(Owner().Position(), goal, FrameShare()));
    return glm::distance(Vec2(Owner().Position()), Vec2(goal)) < kArrivalPixels;
}

// It stays on its target, which may slide in or move with the window's size.
bool TutorialHand::Pulse() {
    if (_target) Owner().SetPosition(ScreenPoint(*_target));
    const float share = Utils::MathfExtension::SinTime(animateClickSpeed);
    Owner().SetLocalScale(Vec3(Lerp(minMaxAnimateClick.x, minMaxAnimateClick.y, share)));
    // It does not finish by itself: the throbbing lasts until another call replaces the step.
    return false;
}

} // namespace Game
