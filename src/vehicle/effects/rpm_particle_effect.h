#pragma once

#include "vehicle/parts/part_interfaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// An exhaust: its object's particles stream out behind the engine above it, as thickly as that runs.
class RPMParticleEffect : public Component {
public:
    static void Describe(Table<RPMParticleEffect> table);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGameStart();

    float maxEmissionCount = 0; ///< Particles a second at full throttle.

    Ref<IRPMProvider> _rpmHandler;
    Ref<ParticleSystem> _particle;
};

} // namespace Game
