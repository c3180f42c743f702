/*
 * Merges two sources of screen insets, and polls orientation and size once a frame to raise events
 * when they change.
 */
#include "sdk/core/device/screen_services.h"

#include <fmt/format.h>

#include <utility>

#include "platform/services/native_device.h"

namespace CorvunaSDK {

using Engine::Screen;

std::string Insets::ToString() const {
    return fmt::format("Top: {}, Right: {}, Bottom: {}, Left: {}", Top, Right, Bottom, Left);
}

Insets ScreenUtility::GetScreenInsets() const {
    auto& native = Platform::Services::NativeScreenUtility();
    native.UpdateWindowInsets();

    const Engine::Vec2i lower(Screen::SafeArea().min);
    // The safe area is measured from the lower left: with a height of 2400 and a max.y of 2300 the
    // upper inset is 100, which is used if the system reports 0.
    const Engine::Vec2i upper(Engine::Vec2(Screen::Size()) - Screen::SafeArea().max);
    const auto either = [](int reported, int safeArea) { return reported != 0 ? reported : safeArea; };
    return {.Top = either(native.GetWindowInsetTop(), upper.y),
            .Right = either(native.GetWindowInsetRight(), upper.x),
            .Bottom = either(native.GetWindowInsetBottom(), lower.y),
            .Left = either(native.GetWindowInsetLeft(), lower.x)};
}

void ScreenOrientationService::LateUpdate() {
    if (std::exchange(_orientation, Screen::Orientation()) != Screen::Orientation()) OnOrientationChanged(_orientation);
    // The exchange stores the new size before the event, so one change is told once.
    if (std::exchange(_size, Screen::Size()) != Screen::Size()) OnScreenSizeChanged(_size);
}

} // namespace CorvunaSDK
