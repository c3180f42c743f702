/*
 * Turns each haptic preset into one rumble of fixed strength and length on SDL's haptic device 0.
 * The constructor subscribes to `Haptics::Played` after the device is ready, and `Rumble` then
 * plays what arrives.
 */
#include "platform/vibration_motor.h"

#include <SDL.h>

namespace Platform {
namespace {

struct Pulse {
    float strength; ///< 0..1.
    Uint32 milliseconds;
};

// Strength and length vary separately: `RigidImpact` is a full-strength tap of 40 ms, `SoftImpact`
// a faint 160 ms.
Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.45f, 30};
        case HapticPreset::Success: return {0.7f, 160};
        case HapticPreset::Warning: return {0.8f, 240};
        case HapticPreset::Failure: return {1.0f, 400};
        case HapticPreset::LightImpact: return {0.25f, 40};
        case HapticPreset::MediumImpact: return {0.5f, 80};
        case HapticPreset::HeavyImpact: return {1.0f, 160};
        case HapticPreset::RigidImpact: return {1.0f, 40};
        case HapticPreset::SoftImpact: return {0.2f, 160};
        default: return {0.1f, 20};
    }
}

} // namespace

VibrationMotor::VibrationMotor() {
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    if (SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
    // Without a working device nothing is subscribed, so `Rumble` can use `_device` unchecked.
    if (_device && SDL_HapticRumbleInit(_device) == 0) Haptics::Played.Subscribe(this, &VibrationMotor::Rumble);
}

VibrationMotor::~VibrationMotor() {
    // The device must be closed before its subsystem goes down.
    if (_device) SDL_HapticClose(_device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void VibrationMotor::Rumble(HapticPreset preset) {
    const Pulse pulse = PulseOf(preset);
    SDL_HapticRumblePlay(_device, pulse.strength, pulse.milliseconds);
}

} // namespace Platform
