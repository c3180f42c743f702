#pragma once

#include "engine/assets/assets.h"
#include "engine/physics/surface.h"

namespace Engine {

/// A `Surface` that colliders share. A collider takes its values when it is switched on or given the material.
class PhysicMaterial : public Asset, public Surface {
public:
    static void Describe(Table<PhysicMaterial> table);
};

} // namespace Engine
