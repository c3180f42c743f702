/*
 * Derives orientation, density and the default safe area from the size; a square counts as
 * portrait.
 */
#include "engine/input/screen.h"

namespace Engine {

ScreenOrientation Screen::Orientation() {
    return _size.x > _size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    constexpr float kPhoneWidthInInches = 2.5f;
    return static_cast<float>(std::min(_size.x, _size.y)) / kPhoneWidthInInches;
}

void Screen::Resize(Vec2i size) {
    _size = size;
    // Overwrites an earlier `SetSafeArea`, which therefore has to follow the resize.
    _safeArea = {Vec2(0), Vec2(size)};
}

} // namespace Engine
