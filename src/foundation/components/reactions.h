#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Utils {

/// Reacts once to each long press, anywhere on the screen.
class HoldHandler : public Component {
public:
    static void Describe(Table<HoldHandler> table);

private:
    void Update() override;

    float time = 0; ///< Seconds.
    EventList OnHold;

    float _timer = 0;
    bool _block = false;
};

/// Reacts some time after it was last started.
class Timer : public Component {
public:
    static void Describe(Table<Timer> table);
    void StartTimer() { _timer = 0; }

private:
    static constexpr float kStopped = -1;

    void Update() override;

    float time = 0; ///< Seconds.
    EventList OnTimerEnd;

    float _timer = kStopped;
};

/// Reacts when something with a tag hits its object or enters its trigger.
class CollisionCallbacks : public Component, public ICollisionListener, public ITriggerListener {
public:
    static void Describe(Table<CollisionCallbacks> table);

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    EventList onCollision, onTrigger;
    std::string tag;
};

} // namespace Utils
