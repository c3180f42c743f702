/*
 * Reads gravity and the layer rules, and turns the rules into one mask per layer.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/table.h"

namespace Engine {

void PhysicsSettings::Rule::Describe(Table<Rule> table) {
    table.Required<&Rule::layers>("layers");
    table.Required<&Rule::meet>("meet");
}

void PhysicsSettings::Describe(Table<PhysicsSettings> table) {
    table.Required<&PhysicsSettings::gravity>("gravity");
    table.Required<&PhysicsSettings::collisions>("collisions");
}

// Rules count both ways and add up. With the single rule {1} meets {2, 3}, layer 1 gets bits 2 and
// 3, layer 2 gets bit 1, and layer 4 gets none.
LayerMask PhysicsSettings::LayersMetBy(int layer) const {
    LayerMask met{0};
    for (const Rule& rule : collisions) {
        if (rule.layers.Contains(layer)) met.bits |= rule.meet.bits;
        if (rule.meet.Contains(layer)) met.bits |= rule.layers.bits;
    }
    return met;
}

} // namespace Engine
