#pragma once

#include "foundation/prelude.h"

namespace Game {
class Blueprint;
}

namespace Game::LevelThings {

/// The root of a level: what the rest of the game needs to know about it as a whole.
class Level : public Component {
public:
    static void Describe(Table<Level> table);

    /// The construction zone's columns and rows, each from x up to but not including y, centred on cell (0, 0).
    Vec2i MinMaxXZone() const;
    Vec2i MinMaxYZone() const;

    Shared<Game::Blueprint> Blueprint;
    int Money = 0;     ///< Paid in all for its three stars.
    int PartCount = 0; ///< The blueprint's filled cells.

private:
    void OnCreate() override;
    void OnFirstRun() override;
    Routine AnnounceEnable();

    EventList OnLevelEnable;     ///< A frame after the first run, when the vehicle stands.
    EventList OnLevelFirstStart; ///< At creation, while the level has never been finished.
};

} // namespace Game::LevelThings
