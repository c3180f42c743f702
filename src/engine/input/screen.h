#pragma once

#include "engine/core/math.h"

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

/// The surface that the game draws on. Everything is in pixels, counted from the bottom left.
class Screen {
public:
    static constexpr Vec2i kDefaultSize{540, 960};

    static Vec2i Size() { return _size; }
    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static ScreenOrientation Orientation();
    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return _safeArea; }
    /// Pixels to the inch, were the shorter side as long as a phone's. What is sized by it fits any window.
    static float Dpi();

    /// Also makes the whole screen the safe area.
    static void Resize(Vec2i size);
    static void SetSafeArea(const Rect& area) { _safeArea = area; }

private:
    static inline Vec2i _size = kDefaultSize;
    static inline Rect _safeArea{Vec2(0), Vec2(kDefaultSize)};
};

} // namespace Engine
