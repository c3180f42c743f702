#pragma once

#include "foundation/prelude.h"
#include "foundation/sound_utils.h"

namespace Game {

/// Gives every button of its scene a sound.
class ClickSound : public Component {
public:
    static void Describe(Table<ClickSound> table);

private:
    void OnCreate() override;

    Utils::AudioSettings sound;
};

} // namespace Game
