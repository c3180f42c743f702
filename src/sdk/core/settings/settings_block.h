#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"

namespace Engine {
template <class T>
class Table;
}

namespace CorvunaSDK {

namespace CorvunaConstants {
inline constexpr std::string_view ResourcesFolder = "Corvuna";
inline constexpr std::string_view ResourcesPath = "Resources/Corvuna";
inline constexpr std::string_view IronSourceServiceName = "IronSource";
inline constexpr std::string_view AppLovinServiceName = "AppLovin";
inline constexpr std::string_view EditorServiceName = "Editor";
} // namespace CorvunaConstants

/// The setter of a switch that tools watch: raises `changed` only when the value really changes.
template <class T>
void SetAndAnnounce(T& field, T value, const Engine::Event<T>& changed) {
    if (std::exchange(field, value) != value) changed(value);
}

/// Whether every bit of `wanted` is set in `flags`.
template <class TFlags>
constexpr bool HasAllBits(TFlags flags, TFlags wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

/// An id that differs between the stores. Desktop builds use the Android value, here and in every other block.
class PlatformSpecificStringSetting {
public:
    static constexpr std::string_view UnsupportedPlatformValue = "Unsupported platform";
    static void Describe(Engine::Table<PlatformSpecificStringSetting> table);

    const std::string& CurrentPlatformValue() const { return _android; }

private:
    std::string _ios, _android;
};

} // namespace CorvunaSDK
