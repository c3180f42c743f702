#pragma once

#include "foundation/prelude.h"
#include "foundation/sound_utils.h"
#include "platform/haptics.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// The sounds of winning, merging, buying, stars and breaking joints.
class SoundManager : public Component {
public:
    static void Describe(Table<SoundManager> table);

    /// One of the joint-break sounds, at random.
    void PlayBreak();

    Utils::AudioSettings DragClip, DropClip;
    /// A wheel's landing is silent up to `MinImpulse`, and grows to full volume over `MaxImpulse` more.
    float MinImpulse = 0, MaxImpulse = 1;

    static inline Ref<SoundManager> Instance;

private:
    void OnCreate() override;
    void PlayStar();

    Ref<AudioSource> win, mergeSound, buySound;
    Utils::AudioSettings starUnlock;
    Platform::HapticPreset starHaptic = Platform::HapticPreset::Selection;
    std::vector<Ref<AudioSource>> jointBreakSounds;
};

} // namespace Game
