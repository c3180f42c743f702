/*
 * Plays the opening levels as a new player would, to check that the lessons teach, restrict and
 * let go at the right moments. `Autoplay` and `FollowTheHand` take the proper steps, and direct
 * taps and drags try the wrong ones. Progress is kept in preferences and the save, which the tests
 * prepare or carry from run to run to reach awkward states.
 */
#include <gmock/gmock.h>

#include "construction/grid.h"
#include "platform/prefs.h"
#include "screens/tutorial/tutorial_hand.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/autoplay/mechanic.h"
#include "support/child_process.h"

namespace Testing {
namespace {

using Platform::Prefs;

TEST(FirstLevels, ANewPlayerIsTaughtAndWinsThreeLevels) {
    Driver game;
    for (const LevelWon& level : Autoplay(game, 3)) {
        EXPECT_EQ(level.ride.stars, 3) << level.name;
        EXPECT_EQ(level.attempts, 1) << level.name;
    }
    for (const char* lesson : {"BuyTwin", "Merge", "Move"})
        EXPECT_EQ(Prefs::GetInt(std::string("TutorPoint:") + lesson), 1) << lesson;
    EXPECT_EQ(game.State().errors, 0);
}

TEST(FirstLevels, TheFirstLessonAllowsOnlyItsStepAndStartsAfreshAfterALoss) {
    Driver game;
    OpenLevel(game, "meadow_01");
    // The lesson wants the wheel first, so this tap must buy nothing and leave the money at 240.
    game.Tap("BuyBoost");
    EXPECT_EQ(game.State().money, 240);
    game.Tap("BuyWheel");
    // The part is bought, but this is not the cell that the lesson asks for, so nothing may be
    // placed.
    game.Drag("merge:0", "cell:0,1");
    EXPECT_FALSE(Game::Grid::PartPlaced());

    FollowTheHand(game);
    game.Tap("StartButton");
    game.Until("Stuck");
    game.Until("build");
    // The loss gives back what the lesson had spent. Otherwise the player might be unable to
    // afford the step that the hand shows again.
    EXPECT_EQ(game.State().money, 240);
    EXPECT_EQ(Game::TutorialHand::Instance->Shown().from->Name(), "BuyWheel");
    EXPECT_EQ(Autoplay(game, 1).at(0).attempts, 1);
}

TEST(FirstLevels, QuittingInsideALessonNeverLeavesThePlayerStuck) {
    const TempFolder save;
    // The order matters, as all runs share one save and each goes on from where the one before
    // quit. The second run wins the first level and the third the next, so the last must find
    // "meadow_03" waiting.
    const std::vector<std::function<void(Driver&)>> runs{
        [](Driver& game) {
            OpenLevel(game, "meadow_01");
            game.Tap("BuyWheel");
        },
        [](Driver& game) {
            Autoplay(game, 1);
            game.Until("PlayButton");
            game.Wait(1);
            game.Tap("PlayButton");
            game.Wait(1);
            game.Tap("BuyBoost");
            game.Wait(1);
            game.Drag("merge:2", "cell:2,1");
        },
        [](Driver& game) {
            Autoplay(game, 1);
            game.Wait(1);
            game.Tap("PlayButton");
            game.Wait(1);
            game.Drag("cell:2,1", "cell:-2,-1");
            EXPECT_EQ(NameOf(Game::Grid::Parts().Find({-2, -1})), "GlassStar");
        },
        [](Driver& game) { EXPECT_EQ(Autoplay(game, 1).at(0).name, "meadow_03"); },
    };
    for (const auto& run : runs) {
        // Ends each run with its process, so only the save reaches the next one.
        InAnotherProcess([&] {
            Driver game({.dataFolder = save.Path()});
            run(game);
            EXPECT_EQ(game.State().errors, 0);
        });
    }
}

TEST(FirstLevels, APennilessPlayerPastTheResetIsNotLockedIntoTheFirstLesson) {
    Driver game;
    // Set before the game loads: the first level counts as finished and there is no money, so a
    // lesson that demanded a purchase could never be completed.
    for (const char* key : {"CorvunaGDPR", "MaxLevel0", "LevelFinish1Map0"}) Prefs::SetInt(key, 1);
    Prefs::SetInt("MoneyMap0", 0);
    game.Until("map");
    game.Wait(1);
    game.Tap("Level1");
    game.Wait(1);
    EXPECT_EQ(game.State().phase, Phase::Build);
    // An empty `from` means that the hand points at nothing, so no lesson is holding the player.
    EXPECT_FALSE(Game::TutorialHand::Instance->Shown().from);
}

} // namespace
} // namespace Testing
