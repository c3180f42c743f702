/*
 * Raises event lists from a long press, a timer and contact with tagged objects. The first two add
 * up frame time in `Update` and so fire in the first frame at or past their time.
 */
#include "foundation/components/reactions.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace Utils {

void HoldHandler::Describe(Table<HoldHandler> table) {
    table.Field<&HoldHandler::time>("time");
    table.Field<&HoldHandler::OnHold>("OnHold");
}

void HoldHandler::Update() {
    if (!Input::IsHeld()) {
        _timer = 0;
        _block = false;
        return;
    }
    _timer += Time::Delta();
    // The order matters: `_block` is set only once the time is reached, and then stays until
    // release, so a hold fires once.
    if (_timer >= time && !std::exchange(_block, true)) OnHold.Invoke();
}

void Timer::Describe(Table<Timer> table) {
    table.Field<&Timer::time>("time");
    table.Field<&Timer::OnTimerEnd>("OnTimerEnd");
    table.Method<&Timer::StartTimer>("StartTimer");
}

void Timer::Update() {
    // A negative timer is stopped; `StartTimer` sets it to 0, also while it runs.
    if (_timer < 0) return;
    _timer += Time::Delta();
    if (_timer < time) return;
    OnTimerEnd.Invoke();
    _timer = kStopped;
}

void CollisionCallbacks::Describe(Table<CollisionCallbacks> table) {
    table.Field<&CollisionCallbacks::onCollision>("onCollision");
    table.Field<&CollisionCallbacks::onTrigger>("onTrigger");
    table.Field<&CollisionCallbacks::tag>("tag");
}

void CollisionCallbacks::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Owner().Tag() == tag) onCollision.Invoke();
}

void CollisionCallbacks::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == tag) onTrigger.Invoke();
}

} // namespace Utils
