#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Engine {

/// `settings/physics`.
class PhysicsSettings : public Asset {
public:
    /// Every one of `layers` collides with every one of `meet`, and the other way round.
    struct Rule {
        static void Describe(Table<Rule> table);

        LayerMask layers, meet;
    };

    static void Describe(Table<PhysicsSettings> table);

    /// Layers that no rule pairs pass through each other, and set off no triggers.
    LayerMask LayersMetBy(int layer) const;

    Vec3 gravity{0};
    std::vector<Rule> collisions;
};

} // namespace Engine
