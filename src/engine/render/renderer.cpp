/*
 * Keeps a list of the renderers that are on. Each one stores its own index in the list, so
 * switching on or off needs no search, at the price that the list's order changes as renderers
 * leave.
 */
#include "engine/render/renderer.h"

#include "engine/assets/table.h"

namespace Engine {
namespace {

std::vector<Ref<Renderer>>& List() {
    return Immortal<std::vector<Ref<Renderer>>>();
}

} // namespace

void Renderer::Describe(Table<Renderer> table) {
    table.Field<&Renderer::materials>("materials");
    table.Field<&Renderer::color>("color");
    table.Field<&Renderer::sortingOrder>("sortingOrder");
}

const std::vector<Ref<Renderer>>& Renderer::All() {
    return List();
}

const Shared<Material>& Renderer::GetMaterial(int index) const {
    // A slot inside the range may still be null, since `SetMaterial` fills gaps with null when it
    // lengthens the list.
    const bool given = index >= 0 && index < std::ssize(materials) && materials[index];
    return given ? materials[index] : Material::Default();
}

void Renderer::SetMaterial(Shared<Material> material, int index) {
    if (index >= std::ssize(materials)) materials.resize(index + 1);
    materials.at(index) = std::move(material);
}

void Renderer::OnEnable() {
    _listIndex = List().size();
    List().emplace_back(this);
}

// The last renderer takes the place of the one that leaves: with [A, B, C], switching A off gives
// C index 0 and leaves [C, B]. If this is the last one, the first two steps change nothing.
void Renderer::OnDisable() {
    List().back()->_listIndex = _listIndex;
    List()[_listIndex] = List().back();
    List().pop_back();
}

} // namespace Engine
