#pragma once

#include "engine/assets/assets.h"
#include "foundation/prelude.h"

namespace Game {

/// The settings asset "Trails/TrailsPack". A trail's id, which is saved, is its index here.
class ParticlesPack : public Asset {
public:
    static void Describe(Table<ParticlesPack> table);

    std::vector<Ref<SceneObject>> Particles;
};

/// Sits on the vehicle's default trail, and replaces that with the equipped one when it is created.
class ParticleChanger : public Component {
public:
    static constexpr const char* ParticlePrefsKey = "ParticleId";
    static constexpr int kDefaultTrail = -1;

    static int EquippedId();

private:
    void OnCreate() override;
};

} // namespace Game
