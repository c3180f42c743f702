/*
 * Lets a part take on the look of the one it hangs on. When the part learns its neighbours, the
 * changer asks the first one's provider for a material and puts it in its own slot.
 */
#include "vehicle/effects/material_matching.h"

#include "engine/render/renderer.h"
#include "vehicle/parts/part.h"

namespace Game {

void MaterialProvider::Describe(Table<MaterialProvider> table) {
    table.Field<&MaterialProvider::materialId>("materialId");
}

Shared<Material> MaterialProvider::GetMainMaterial() {
    const Renderer& renderer = *Owner().Get<Renderer>();
    // With two materials, a `materialId` of 3 falls back to slot 0.
    return renderer.GetMaterial(materialId < std::ssize(renderer.materials) ? materialId : 0);
}

void MaterialChanger::Describe(Table<MaterialChanger> table) {
    table.Field<&MaterialChanger::materialId>("materialId");
}

void MaterialChanger::OnCreate() {
    Owner().GetInParents<Part>()->OnConnectionNeighbors.Subscribe(this, &MaterialChanger::Match);
}

void MaterialChanger::Match(const Neighbors& neighbors) {
    const Ref<Part> neighbor = neighbors.First();
    // With no neighbour, or one that offers nothing, the slot keeps its present material.
    if (!neighbor || !neighbor->MaterialProvider()) return;
    Owner().Get<Renderer>()->SetMaterial(neighbor->MaterialProvider()->GetMainMaterial(), materialId);
}

} // namespace Game
