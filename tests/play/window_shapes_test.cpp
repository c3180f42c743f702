/*
 * Opens one level and gives the window four shapes, from narrow upright to wide, stepping the game
 * after each resize so that the positions are measured in the new layout.
 */
#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/ui/screen_query.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/targets.h"

namespace Testing {
namespace {

using namespace Engine;

Vec2 CellPoint(int x, int y) {
    return Targets::Locate(fmt::format("cell:{},{}", x, y)).value().point;
}

TEST(WindowShapes, TheLargestZoneShowsWholeAndUncovered) {
    Driver game;
    OpenLevel(game, "canyon_11");
    DismissInterruptions(game);
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(360, 800), Vec2i(300, 900), Vec2i(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(size);
        game.Step(2);
        // Measured anew for each size and kept signed, so that multiplying it by `side` leads from
        // the point of an outermost cell to its outer corner, whichever way y runs.
        const Vec2 halfCell = (CellPoint(1, 1) - CellPoint(0, 0)) / 2.0f;
        for (const Vec2i& side : {Vec2i(-1, -1), Vec2i(-1, 1), Vec2i(1, -1), Vec2i(1, 1)}) {
            const Vec2 corner = CellPoint(3 * side.x, 2 * side.y) + halfCell * Vec2(side);
            EXPECT_TRUE(Screen::SafeArea().Contains(corner));
            EXPECT_FALSE(ScreenQuery::HitTest(corner));
        }
    }
}

} // namespace
} // namespace Testing
