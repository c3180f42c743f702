#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Unlocks and equips a trail.
class ParticleReward : public Component {
public:
    static void Describe(Table<ParticleReward> table);
    static bool IsUnlocked(int id);
    void Use();

    static inline Event<int> ParticleChangeEvent;

private:
    int particleId = 0;
};

} // namespace Game
