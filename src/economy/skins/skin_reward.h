#pragma once

#include "economy/skins/skin.h"

namespace Game {

/// Unlocks and equips a skin.
class SkinReward : public Component {
public:
    static void Describe(Table<SkinReward> table);
    void Use();

    Shared<Skin> skin;

    static inline Event<const Shared<Skin>&> ChangeSkinEvent;
};

} // namespace Game
