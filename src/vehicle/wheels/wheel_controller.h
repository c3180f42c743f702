#pragma once

#include "vehicle/wheels/custom_wheel.h"

namespace Engine {
class AudioClip;
}

namespace Game {

/// A round wheel. It spins its first child, raises dust when it brakes and thumps on a hard landing.
class WheelController : public CustomWheel {
public:
    static void Describe(Table<WheelController> table);

private:
    void OnCreate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    float radius = 0.5f;
    Shared<AudioClip> clip; ///< The sound of a landing.

    Ref<SceneObject> _visual;
    Ref<ParticleSystem> _brakeDust;
};

} // namespace Game
