#include "engine/ui/slider.h"

namespace Engine {

void Slider::Describe(Table<Slider> table) {
    table.Field<&Slider::value>("value");
    table.Field<&Slider::fill>("fill");
    table.Field<&Slider::handle>("handle");
    table.Method<&Slider::SetValue>("SetValue");
}

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
    Arrange();
}

void Slider::Arrange() {
    // Never quite nothing: anchors that meet would stop stretching, and the bar would jump to its own size.
    constexpr float kShortestFill = 1e-4f;
    if (fill) fill->SetAnchors({{0, 0}, {std::max(value, kShortestFill), 1}});
    if (handle) handle->SetAnchors({{value, 0.5f}, {value, 0.5f}});
}

} // namespace Engine
