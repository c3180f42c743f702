#pragma once

#include "foundation/prelude.h"

namespace Game::Managers {

/// The player's progress. Worlds and levels count from 0; what was never stored, or is negative, reads as 0.
class LevelPrefs {
public:
    static constexpr int kMaxStars = 3;

    struct StarCount {
        int stars = 0;
        int maximum = 0;

        bool operator==(const StarCount&) const = default;
    };

    static int GetCurrentLevelId();
    static void SetCurrentLevelId(int level);
    static int GetMapId();
    static void SetMapId(int map);

    /// The highest level of the world that is open.
    static int GetMaxLevel(int map);
    static void SetMaxLevel(int map, int maxLevel);

    /// The best stars; 0 for a level that was never finished.
    static int GetLevelStars(int mapId, int levelId);
    static void SetLevelStars(int mapId, int levelId, int stars);
    /// The stars that the win screen has already paid for.
    static int GetLevelStarsFinish(int mapId, int levelId);
    static void SetLevelStarsFinish(int mapId, int levelId, int stars);

    // These need the game scene, which knows the worlds.

    /// Counts up to the first level without stars.
    static StarCount GetStarsCount(int mapID);
    static StarCount GetStarsCount();
    /// The sum of the worlds' highest open levels.
    static int GetLevelCompletedCount();
};

} // namespace Game::Managers
