#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Sprite;
}

namespace Game {

class BoxPartType;
class Part;

/// One entry of a blueprint: a box, the driver or a special part.
class MainPartType : public Asset {
public:
    static void Describe(Table<MainPartType> table);

    int ID = 0; ///< The entry's number in analytics, -14 to -1.
    Shared<Game::BoxPartType> BoxPartType;
    bool UseRandom = false;          ///< The decoration is drawn from the grid's list instead of `ChildThings`.
    Ref<SceneObject> ChildThings;    ///< The template of the decoration inside the box.
    Ref<Part> OverrideDefaultPrefab; ///< Without one, the grid's default box is used.
    bool UseForStar = false;         ///< The finish grade counts this box.
};

/// An entry that the player keeps once a blueprint has shown it. These assets live in `settings/MainParts/`.
class SpecialPartType : public MainPartType {
public:
    static void Describe(Table<SpecialPartType> table);

    Shared<Sprite> SpecialSprite;
    int FirstLevelShowed = 0; ///< The index of the level of world 0 whose blueprint first holds it.
};

} // namespace Game
