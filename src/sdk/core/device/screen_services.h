#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/screen.h"
#include "engine/scene/component.h"

namespace CorvunaSDK {

/// Pixels at each edge of the screen that a notch or a system bar covers.
struct Insets {
    int Top = 0, Right = 0, Bottom = 0, Left = 0;

    std::string ToString() const;
};

class ScreenUtility {
public:
    /// Side by side: the system's inset where it reports one, else that of the engine's safe area.
    Insets GetScreenInsets() const;
    float GetScreenScale() const { return 1; }
};

/// Tells when the device was turned or the window resized.
class IScreenOrientationService {
public:
    virtual ~IScreenOrientationService() = default;

    Engine::Event<Engine::ScreenOrientation> OnOrientationChanged;
    /// Pixels.
    Engine::Event<Engine::Vec2i> OnScreenSizeChanged;
};

class ScreenOrientationService final : public Engine::Component, public IScreenOrientationService {
    void LateUpdate() override;

    Engine::ScreenOrientation _orientation = Engine::Screen::Orientation();
    Engine::Vec2i _size = Engine::Screen::Size();
};

} // namespace CorvunaSDK
