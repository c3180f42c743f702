#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Engine {
class Rigidbody;
}

namespace Game::Obstacles {

/// A kinematic block that shakes along its up axis once the vehicle enters its trigger, and then falls.
class FallIce : public Component, public ITriggerListener {
public:
    static void Describe(Table<FallIce> table);

    Event<> FallEvent;

private:
    enum class State { Resting, Shaking, Fallen };

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Update() override;

    float timeToFall = 0;
    float shakeAmplitude = 0;
    float shakeSpeed = 0; ///< Radians a second.
    EventList touched;

    Ref<Rigidbody> _rb;
    Vec3 _pos{0};
    float _timer = 0;
    State _state = State::Resting;
};

/// Stops its object's particles when the last of a row of blocks has fallen.
class FallIceParticle : public Component {
public:
    static void Describe(Table<FallIceParticle> table);

private:
    void OnCreate() override;
    void OnFall();

    std::vector<Ref<FallIce>> fallIces;

    std::size_t _standing = 0;
};

} // namespace Game::Obstacles
