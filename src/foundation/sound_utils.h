#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/prelude.h"

namespace Utils {

/// A sound and how to play it.
struct AudioSettings {
    static void Describe(Table<AudioSettings> table);

    Shared<AudioClip> Clip;
    float Pith = 1; ///< The pitch.
    float Volume = 1;
};

/// Sounds that need no source of their own: each gets an object that lives as long as its clip. No clip, no sound.
class SoundUtils {
public:
    static void Play(const Shared<AudioClip>& clip, Vec3 position, float volume);
    static void Play(const AudioSettings& settings, Vec3 position);
};

} // namespace Utils
