/*
 * Translates layer names into indices by their position in the project settings, and sets of names
 * into masks with one bit a layer.
 */
#include "engine/scene/layers.h"

#include "engine/assets/codec.h"
#include "engine/scene/project_settings.h"

namespace Engine {

int LayerIndex(std::string_view name) {
    const std::vector<std::string>& layers = ProjectSettings::Get().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

int ReadLayer(const Reader& name) {
    const int layer = LayerIndex(name.Text());
    // The settings may list more names than a mask has bits; refusing those keeps the shift in
    // `LayerMask::Read` below 32.
    if (layer < 0 || layer >= kLayerCount) name.Fail("no such layer");
    return layer;
}

// Layers 0 and 3 give 1 | 8 = 9 as a list and 0xFFFFFFF6 under "except". An empty "except" means
// every layer.
void LayerMask::Read(const Reader& from) {
    if (from.IsNumber()) return ReadValue(from, bits);
    const Reader names = from.IsRecord() ? from.Member("except") : from;
    bits = 0;
    for (std::size_t index = 0; index < names.Size(); ++index) bits |= 1u << ReadLayer(names[index]);
    if (from.IsRecord()) bits = ~bits;
}

void LayerMask::Write(const Writer& to) const {
    // The plain number is a form that `Read` accepts too.
    WriteValue(to, bits);
}

} // namespace Engine
