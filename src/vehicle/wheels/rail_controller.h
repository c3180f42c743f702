#pragma once

#include "vehicle/wheels/custom_wheel.h"

namespace Game {

/// The running gear of a caterpillar. Its dust, the first particle system below it, rises where it touches.
class RailController : public CustomWheel {
private:
    void OnCreate() override;
    void Update() override;

    Ref<ParticleSystem> _brakeDust;
};

} // namespace Game
