#pragma once

#include "engine/scene/templates.h"
#include "foundation/prelude.h"

namespace Engine {
class Sprite;
}

namespace Game::LevelThings {
class Level;
}

namespace Game {

struct LevelPair {
    static void Describe(Table<LevelPair> table);

    Deferred<LevelThings::Level> Level; ///< A template or an object of the scene.
    Ref<SceneObject> MapSegment;        ///< The level's node on the map.
    bool Left = false;                  ///< The side of the map path on which the node's decoration sits.
};

/// One world.
class LevelsList : public Component {
public:
    static void Describe(Table<LevelsList> table);

    int LevelCount() const { return static_cast<int>(Levels.size()); }

    Shared<Sprite> MapHeader;
    std::string AnalName;          ///< Reported as "location".
    std::vector<LevelPair> Levels; ///< In play order; at least one.
    int StarsNeedToUnlock = 0;

private:
    void OnFieldsRead() override;
};

} // namespace Game
