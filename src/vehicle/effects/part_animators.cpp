/*
 * Moves the visible pieces of engines, wheels and caterpillars to match what the parts do. Each
 * animator finds its source when it is created and reads it every frame.
 */
#include "vehicle/effects/part_animators.h"

#include "engine/physics/joints.h"
#include "game/flow/game_manager.h"
#include "vehicle/effects/spline_objects_renderer.h"
#include "vehicle/wheels/custom_wheel.h"

namespace Game {

void TurboAnimator::Describe(Table<TurboAnimator> table) {
    table.Field<&TurboAnimator::multiple>("multiple");
    table.Field<&TurboAnimator::axis>("axis");
}

void TurboAnimator::OnCreate() {
    _rpm = Owner().GetInParents<IRPMProvider>();
    _joint = Owner().Get<HingeJoint>();
}

void TurboAnimator::Update() {
    // A part that is only on display has lost its `Part`.
    if (!_rpm) return;
    const float speed = multiple * _rpm->RPM();
    if (_joint) {
        // Set even at 0, so that the motor's target drops when the engine stops.
        _joint->motor.targetVelocity = speed;
    } else if (speed != 0) {
        // With `multiple` at 720 and an RPM of 0.5, the speed is 360, which turns it 7.2 degrees
        // in a frame of 0.02 seconds.
        Owner().Rotate(axis * (speed * Time::Delta()));
    }
}

void WheelAnimator::Describe(Table<WheelAnimator> table) {
    table.Field<&WheelAnimator::radius>("radius");
}

void WheelAnimator::OnCreate() {
    _wheelInfo = Owner().GetInParents<IWheelInfo>();
}

void WheelAnimator::LateUpdate() {
    SpinWithWheel(Owner(), *_wheelInfo, radius);
}

void TrackAnimator::Describe(Table<TrackAnimator> table) {
    table.Field<&TrackAnimator::inverse>("inverse");
}

void TrackAnimator::OnCreate() {
    _lastPos = Owner().Position();
    _trackRenderer = Owner().Get<SplineObjectsRenderer>();
}

void TrackAnimator::LateUpdate() {
    if (!GameManager::GameStarted) return;
    // The dot product keeps just the movement along the object's forward axis, negative when it
    // rolls back; a sideways slide leaves the treads still.
    const float travelled = glm::dot(Owner().Forward(), Owner().Position() - _lastPos);
    _trackRenderer->AddOffset(inverse ? -travelled : travelled);
    _lastPos = Owner().Position();
}

} // namespace Game
