/*
 * Checks that a level's first-start event switches its hint on at each restart for as long as the
 * level has no star.
 */
#include "game/flow/level.h"

#include "game/flow/level_prefs.h"
#include "track_ride.h"

namespace Game::LevelThings {
namespace {

using Testing::TrackRide;

TEST_F(TrackRide, ALevelGreetsEveryVisitUntilItHasAStar) {
    Open(
        R"("components": {"Level": {"OnLevelFirstStart": [{"target": "Hint", "method": "SetActive", "argument": true}]}},
            "children": {"Hint": {"active": false}})");
    EXPECT_EQ(GameManager::CurrentLevel->PartCount, 3);
    for (const int stars : {0, 1}) {
        // Saved before the restart, so that the new visit already meets this count.
        Managers::LevelPrefs::SetLevelStars(0, 0, stars);
        shop.Restart();
        EXPECT_EQ(LevelRoot().Find("Hint")->IsActiveSelf(), stars == 0);
    }
}

} // namespace
} // namespace Game::LevelThings
