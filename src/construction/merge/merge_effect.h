#pragma once

#include "foundation/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class Part;

/// Plays a burst of particles on every part that a merge makes.
class MergeEffect : public Component {
public:
    static void Describe(Table<MergeEffect> table);

private:
    void OnCreate() override;
    void OnAddPart(Ref<Part> part, bool merged);

    Ref<ParticleSystem> particles; ///< A template.
};

} // namespace Game
