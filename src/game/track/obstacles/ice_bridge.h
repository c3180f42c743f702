#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Game::Obstacles {

/// Shakes while the vehicle is in its trigger, and collapses when those visits add up to `timeToDestroy` seconds. Its
/// animator does the moving: it needs the state "shaking" and the triggers "fall" and "reset".
class IceBridge : public Component, public ITriggerListener {
public:
    static void Describe(Table<IceBridge> table);

private:
    enum class State { Resting, Shaking, Fallen };

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    void StopShaking(State state, const std::string& trigger);

    float timeToDestroy = 0;

    Ref<Animator> _animator;
    Ref<ParticleSystem> _particleSystem;
    float _timer = 0;
    State _state = State::Resting;
    int _triggerCount = 0;
};

} // namespace Game::Obstacles
