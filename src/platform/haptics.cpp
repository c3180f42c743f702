/*
 * Turns a requested preset into an event; no motor is driven here.
 */
#include "platform/haptics.h"

namespace Platform {

void Haptics::Play(HapticPreset preset) {
    if (preset != HapticPreset::None) Played(preset);
}

} // namespace Platform
