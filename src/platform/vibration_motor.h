#pragma once

#include "platform/haptics.h"

struct _SDL_Haptic; // NOLINT(bugprone-reserved-identifier): SDL's name

namespace Platform {

/// Makes `Haptics` felt on the first device that can rumble: a phone's vibrator, or a game pad.
class VibrationMotor : public Engine::Object {
public:
    VibrationMotor();
    ~VibrationMotor() override;

private:
    void Rumble(HapticPreset preset);

    _SDL_Haptic* _device = nullptr;
};

} // namespace Platform
