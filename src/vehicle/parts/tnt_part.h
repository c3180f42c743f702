#pragma once

#include "vehicle/parts/main_part.h"

namespace Game {

/// A box that blows everything near it away when it shatters.
class TntPart : public MainPart {
public:
    static void Describe(Table<TntPart> table);

    void Explosion() override;

private:
    Ref<SceneObject> particles; ///< A template.
    float explosionForce = 0;   ///< Newtons at the centre, for one physics step and for each collider.
    float explosionRadius = 0;
};

} // namespace Game
