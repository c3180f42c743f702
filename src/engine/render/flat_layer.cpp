/*
 * Keeps the shown layers in the order in which they were shown, and picks from them by camera and
 * sorting order.
 */
#include "engine/render/flat_layer.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

std::vector<FlatLayer*>& Shown() {
    return Immortal<std::vector<FlatLayer*>>();
}

} // namespace

std::vector<FlatLayer*> FlatLayer::ShownBy(const Camera* camera) {
    std::vector<FlatLayer*> layers = Shown();
    std::erase_if(layers, [camera](const FlatLayer* layer) { return layer->GetPlacement().camera.Get() != camera; });
    std::ranges::stable_sort(layers, {}, [](const FlatLayer* layer) { return layer->GetPlacement().sortingOrder; });
    return layers;
}

void FlatLayer::PaintGuarded(Painter& painter) {
    painter.SetClip(std::nullopt);
    Log::Guarded("painting", [&] { Paint(painter); });
}

void FlatLayer::SetLayerShown(bool shown) {
    // Taking it out first keeps a layer from being listed twice; one shown again moves to the end.
    std::erase(Shown(), this);
    if (shown) Shown().push_back(this);
}

} // namespace Engine
