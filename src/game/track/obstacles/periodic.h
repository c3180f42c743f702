#pragma once

#include "engine/assets/curve.h"
#include "foundation/prelude.h"

namespace Engine {
class HingeJoint;
}

namespace Game::Obstacles {

/// The base of obstacles that work in cycles: rest for `delay` seconds, then run through `releaseCurve` in
/// `releaseTime` seconds. The first rest is longer by `offset`.
class Timer : public Component {
public:
    static void Describe(Table<Timer> table);

protected:
    Timer() = default;

    void OnCreate() override { _timer -= offset; }
    void Update() override;

    virtual void TimerEnd() {}
    virtual void ReleaseTimerEnd() {}
    /// Takes the pose for a value of the curve.
    virtual void Evaluate(float /*value*/) {}

private:
    float offset = 0;
    float delay = 0;
    float releaseTime = 0;
    Curve releaseCurve;
    EventList released; ///< At the end of each rest.

    float _timer = 0;
    float _releaseTimer = 0;
};

/// A hammer: swings the target of its hinge's spring between two angles.
class Hummer : public Timer {
public:
    static void Describe(Table<Hummer> table);

private:
    void OnCreate() override;
    void Evaluate(float value) override;

    float startTargetRot = 0;
    float endTargetRot = 0;

    Ref<HingeJoint> _joint;
};

/// Slides its object between two places.
class Spikes : public Timer {
public:
    static void Describe(Table<Spikes> table);

private:
    void Evaluate(float value) override;

    Vec3 startLocalPos{0};
    Vec3 endLocalPos{0};
};

} // namespace Game::Obstacles
