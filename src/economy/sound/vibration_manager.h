#pragma once

#include "foundation/prelude.h"
#include "platform/haptics.h"

namespace Game {

/// The switch that every vibration goes through.
class VibrationManager {
public:
    static void Vibrate(Platform::HapticPreset preset) {
        if (_enabled) Platform::Haptics::Play(preset);
    }

    static void EnableAllVibrations() { _enabled = true; }
    static void DisableAllVibrations() { _enabled = false; }

private:
    static inline bool _enabled = true;
};

} // namespace Game
