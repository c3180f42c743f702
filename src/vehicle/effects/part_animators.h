#pragma once

#include "vehicle/parts/part_interfaces.h"

namespace Engine {
class HingeJoint;
}

namespace Game {

class SplineObjectsRenderer;

/// Spins its object with the engine above it, through the motor of its hinge when it has one.
class TurboAnimator : public Component {
public:
    static void Describe(Table<TurboAnimator> table);

private:
    void OnCreate() override;
    void Update() override;

    float multiple = 0; ///< Degrees a second at full throttle.
    Vec3 axis = kUp;

    Ref<IRPMProvider> _rpm;
    Ref<HingeJoint> _joint;
};

/// Spins its object about its y axis as the wheel above it rolls.
class WheelAnimator : public Component {
public:
    static void Describe(Table<WheelAnimator> table);

private:
    void OnCreate() override;
    void LateUpdate() override;

    float radius = 0.5f;

    Ref<IWheelInfo> _wheelInfo;
};

/// Moves the treads of a caterpillar as far as its object travels along its own +z.
class TrackAnimator : public Component {
public:
    static void Describe(Table<TrackAnimator> table);

private:
    void OnCreate() override;
    void LateUpdate() override;

    bool inverse = false;

    Ref<SplineObjectsRenderer> _trackRenderer;
    Vec3 _lastPos{0};
};

} // namespace Game
