#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Shows an object once the player has opened a given level of a given world.
class UnlockAfterLevel : public Component {
public:
    static void Describe(Table<UnlockAfterLevel> table);
    void Check();

private:
    void OnCreate() override { Check(); }
    void OnEnable() override { Check(); }

    int levelId = 0;
    int mapId = 0;
    Ref<SceneObject> target;
    bool Disabled = false;
};

} // namespace Game
