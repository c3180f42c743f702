/*
 * Starts a ride with the starter vehicle and steps it frame by frame until the game ends it,
 * noting each new text of the countdown.
 */
#include <gmock/gmock.h>

#include "game/flow/game_manager.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"

namespace Testing {
namespace {

using testing::ElementsAre;

TEST(StuckCountdown, CountsDownFromThreeSecondsOfStandingStillAndThenRestarts) {
    Driver game;
    OpenLevel(game, "meadow_05");
    Mechanic(game).BuildStarter();
    game.Tap("StartButton");

    std::vector<std::string> shown;
    int frames = 0, firstShown = 0;
    while (Game::GameManager::GameStarted) {
        game.Step();
        ++frames;
        if (!game.Sees("Stuck/Seconds")) continue;
        if (shown.empty()) firstShown = frames;
        if (shown.empty() || shown.back() != game.Text("Stuck/Seconds")) shown.push_back(game.Text("Stuck/Seconds"));
    }
    EXPECT_THAT(shown, ElementsAre("3", "2", "1"));
    // At 60 frames a second the countdown appears after about 180 frames and the ride ends after
    // about 360, give or take two.
    EXPECT_NEAR(firstShown, 3 * 60, 2);
    EXPECT_NEAR(frames, 6 * 60, 2);
    game.Until("build");
}

} // namespace
} // namespace Testing
