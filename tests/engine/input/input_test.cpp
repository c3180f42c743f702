/*
 * Posts pointer events and checks what Input reports once BeginFrame has taken them in. Queue and
 * button state are static and carry over between frames and tests.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Type = PointerEvent::Type;

TEST(Input, DeliversATapThatFitsInOneFrameExactlyOnce) {
    Input::Post({Type::Press, {10, 20}});
    Input::Post({Type::Release, {12, 20}});
    // Posted events stay invisible until the next BeginFrame.
    EXPECT_FALSE(Input::WasPressed());

    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPressed());
    EXPECT_TRUE(Input::WasReleased());
    // Press and release are both reported although the button is already up again.
    EXPECT_FALSE(Input::IsHeld());
    ASSERT_EQ(Input::Events().size(), 2u);
    EXPECT_EQ(Input::Events()[0].position, Vec2(10, 20));

    Input::BeginFrame();
    EXPECT_FALSE(Input::WasPressed() || Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(12, 20));
}

TEST(Input, MeasuresADragFromItsPressAndDropsUnpairedButtonEvents) {
    Input::Post({Type::Release, {0, 0}});
    Input::Post({Type::Move, {50, 50}});
    Input::Post({Type::Press, {100, 100}});
    Input::Post({Type::Press, {100, 100}});
    Input::Post({Type::Move, {103, 96}});
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasReleased());
    // The release without a press and the second press are dropped, which leaves move, press,
    // move.
    EXPECT_EQ(Input::Events().size(), 3u);
    // Counted from the press at (100, 100), not from the earlier move to (50, 50).
    EXPECT_EQ(Input::PointerDelta(), Vec2(3, -4));

    Input::BeginFrame();
    EXPECT_TRUE(Input::IsHeld());
    EXPECT_EQ(Input::PointerDelta(), Vec2(0));
}

} // namespace
} // namespace Engine
