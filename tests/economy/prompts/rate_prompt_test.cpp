/*
 * Opens a level with chosen Prefs and checks whether the rate prompt shows, and that putting it
 * off is remembered. Each row of the table runs in its own process with its own Driver.
 */
#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "support/autoplay/autoplay.h"
#include "support/child_process.h"

namespace Testing {
namespace {

using Platform::Prefs;

TEST(RatePrompt, AsksOnTheThirdLevelAfterOneLossAndOnTheFourthUntilAnswered) {
    struct Case {
        const char* level;
        // Stored under Lose2, as the key counts levels from zero.
        int lossesOfThirdLevel;
        bool answered, asks;
    };
    // On meadow_03 exactly one loss brings the prompt, even after an answer. On meadow_04 the
    // answer decides, with the losses at 0. The ice rows repeat values in another world, where
    // nothing is asked.
    const Case cases[] = {
        {"meadow_03", 1, true, true},  {"meadow_03", 2, false, false}, {"meadow_03", 0, false, false},
        {"meadow_04", 0, false, true}, {"meadow_04", 0, true, false},  {"meadow_05", 1, false, false},
        {"ice_03", 1, false, false},   {"ice_04", 0, false, false},
    };
    for (const Case& launch : cases) {
        SCOPED_TRACE(
            fmt::format("{}, {} losses, answered {}", launch.level, launch.lossesOfThirdLevel, launch.answered));
        InAnotherProcess([&launch] {
            Driver game;
            Prefs::SetInt("Lose2", launch.lossesOfThirdLevel);
            Prefs::SetInt("LaterPressed", launch.answered ? 1 : 0);
            OpenLevel(game, launch.level);
            EXPECT_EQ(game.Sees("RateButton"), launch.asks);
            if (!launch.asks) return;
            game.Tap("LaterButton");
            EXPECT_EQ(Prefs::GetInt("LaterPressed"), 1);
        });
    }
}

} // namespace
} // namespace Testing
