/*
 * Drives cyclic obstacles from one timer class. Timer counts the rest, then feeds the release
 * curve's value to Evaluate, which Hummer turns into a spring target and Spikes into a local
 * position.
 */
#include "game/track/obstacles/periodic.h"

#include "engine/physics/joints.h"

namespace Game::Obstacles {

void Timer::Describe(Table<Timer> table) {
    table.Field<&Timer::offset>("offset");
    table.Field<&Timer::delay>("delay");
    table.Field<&Timer::releaseTime>("releaseTime");
    table.Field<&Timer::releaseCurve>("releaseCurve");
    table.Field<&Timer::released>("released");
}

void Timer::Update() {
    // With delay 2 and offset 1 the count starts at -1, so the first rest takes 3 s and later ones
    // 2 s.
    if (_timer < delay) {
        _timer += Time::Delta();
        if (_timer < delay) return;
        TimerEnd();
        _releaseTimer = 0;
        return released.Invoke();
    }

    _releaseTimer += Time::Delta();
    const bool ends = _releaseTimer >= releaseTime;
    if (ends) {
        _timer = _releaseTimer = 0; // so that the next release starts afresh even when there is no rest
        ReleaseTimerEnd();
    }
    // The last step uses exactly 1, so a long frame can't overshoot the curve. It also avoids
    // dividing by a `releaseTime` of 0, as the release then ends at once.
    Evaluate(releaseCurve.Evaluate(ends ? 1 : _releaseTimer / releaseTime));
}

void Hummer::Describe(Table<Hummer> table) {
    Timer::Describe(table);
    table.Field<&Hummer::startTargetRot>("startTargetRot");
    table.Field<&Hummer::endTargetRot>("endTargetRot");
}

void Hummer::OnCreate() {
    // The base applies `offset` here. Without this call the first rest would lose it.
    Timer::OnCreate();
    _joint = Owner().Get<HingeJoint>();
}

void Hummer::Evaluate(float value) {
    _joint->spring.targetPosition = Lerp(startTargetRot, endTargetRot, value);
}

void Spikes::Describe(Table<Spikes> table) {
    Timer::Describe(table);
    table.Field<&Spikes::startLocalPos>("startLocalPos");
    table.Field<&Spikes::endLocalPos>("endLocalPos");
}

void Spikes::Evaluate(float value) {
    Owner().SetLocalPosition(Lerp(startLocalPos, endLocalPos, value));
}

} // namespace Game::Obstacles
