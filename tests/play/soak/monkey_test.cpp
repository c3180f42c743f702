/*
 * Lets a monkey play at random from a new, a half-played or a finished save, then has Autoplay win
 * a level to show that the game was not left in a dead end.
 */
#include "support/monkey.h"

#include "saves.h"
#include "support/soak.h"

namespace Testing {
namespace {

TEST(Soak, AMonkeyLeavesAGameThatCanBeWon) {
    // The seed modulo 3 picks the start; Starts is the number of kinds. A new game simply keeps
    // its folder empty.
    enum Start { New, MidGame, Finished, Starts };
    const std::vector<std::string> levels = LevelNames();
    const TempFolder taught, finished;
    PlayTheLessons(taught);
    CopySave(taught, finished);
    SkipPast(levels.back(), finished);

    for (const int seed : SoakSeeds(6)) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const TempFolder save;
        if (seed % Starts != New) CopySave(seed % Starts == Finished ? finished : taught, save);
        // Spreads the seeds over the levels from index 3 to the last but one: with 24 levels, seed
        // 1 gives 3 + 7 % 20 = 10. At least five levels are needed.
        if (seed % Starts == MidGame) SkipPast(levels[3 + seed * 7 % (levels.size() - 4)], save);
        InAnotherProcess([&] {
            Driver game({.dataFolder = save.Path()});
            PlayLikeAMonkey(game, IsLongSoak() ? 600 : 120, seed);
            try {
                Autoplay(game, 1);
            } catch (const DriverError& error) {
                // Caught while the game still exists, so the screen on which it got stuck can be
                // saved as a picture.
                const auto picture = std::filesystem::temp_directory_path() / fmt::format("monkey_{}.png", seed);
                ADD_FAILURE() << error.what() << "; see " << picture;
                game.Shot(picture);
            }
            EXPECT_EQ(game.State().errors, 0);
        });
    }
}

} // namespace
} // namespace Testing
