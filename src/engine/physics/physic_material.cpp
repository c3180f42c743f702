/*
 * Binds the five values inherited from `Surface` to the names by which an asset's table sets them,
 * without adding any of its own.
 */
#include "engine/physics/physic_material.h"

#include "engine/assets/table.h"

namespace Engine {

void PhysicMaterial::Describe(Table<PhysicMaterial> table) {
    table.Field<&PhysicMaterial::dynamicFriction>("dynamicFriction");
    table.Field<&PhysicMaterial::staticFriction>("staticFriction");
    table.Field<&PhysicMaterial::bounciness>("bounciness");
    table.Field<&PhysicMaterial::frictionCombine>("frictionCombine");
    table.Field<&PhysicMaterial::bounceCombine>("bounceCombine");
}

} // namespace Engine
