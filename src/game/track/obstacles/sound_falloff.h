#pragma once

#include "foundation/prelude.h"

namespace Engine {
class AudioSource;
}

namespace Game::Obstacles {

/// Fades its object's sound with the distance from the main camera, so that only the obstacles nearby are heard.
class SoundFalloff : public Component {
public:
    static void Describe(Table<SoundFalloff> table);

private:
    void OnCreate() override;
    void LateUpdate() override;

    float near = 20; ///< Full volume up to here,
    float far = 60;  ///< silence from here on.

    Ref<AudioSource> _source;
    float _fullVolume = 1;
};

} // namespace Game::Obstacles
