#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Platform {

/// The numbers are those stored in designer data.
enum class HapticPreset {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    VeryLight = 9,
};

constexpr std::string_view EnumNames(HapticPreset) {
    return "None=-1 Selection Success Warning Failure LightImpact MediumImpact HeavyImpact RigidImpact SoftImpact "
           "VeryLight";
}

/// The device's vibration motor. Where there is none, playing a preset does nothing.
class Haptics {
public:
    static void Play(HapticPreset preset);

    /// Raised for every preset played, but not for `None`.
    static inline Engine::Event<HapticPreset> Played;
};

} // namespace Platform
