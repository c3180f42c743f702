/*
 * Starts the game in a separate process without and then with the debug option, and expects the
 * money and finish buttons only with it.
 */
#include <gtest/gtest.h>

#include "support/autoplay/autoplay.h"
#include "support/child_process.h"

namespace Testing {
namespace {

TEST(DebugButtons, ShowInDebugBuildsOnly) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        InAnotherProcess([debug] {
            Driver game({.debug = debug});
            OpenLevel(game, "meadow_05");
            EXPECT_EQ(game.Sees("DebugMoney"), debug);
            EXPECT_EQ(game.Sees("DebugFinish"), debug);
        });
    }
}

} // namespace
} // namespace Testing
