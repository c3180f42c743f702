/*
 * Checks the popup queue by letting each popup add its letter to a string when it opens.
 */
#include "screens/popups/ui_manger.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace Game {
namespace {

using Testing::Stage;

TEST(PopupQueue, OpensOneAtATimeAndPassesOverPopupsWhoseOwnerIsGone) {
    const Stage stage;
    std::string opened;
    const auto queue = [&opened](char name) {
        const Ref<SceneObject> owner = Stage::Spawn("{}");
        UIManger::Show(&*owner, [&opened, name] { opened += name; });
        return owner;
    };
    queue('a');
    const Ref<SceneObject> second = queue('b');
    queue('c')->DestroyNow();
    queue('d');
    EXPECT_EQ(opened, "a");
    EXPECT_FALSE(Stage::Spawn(R"({"components": {"MapCanvas": {}}})")->IsActiveSelf());

    UIManger::Hide();
    EXPECT_EQ(opened, "ab");
    // Losing its owner ends the open popup b without a Hide. Once frames have run, the queue
    // passes over c, whose owner was destroyed while it waited, and opens d.
    second->DestroyNow();
    Stage::RunFrames();
    EXPECT_EQ(opened, "abd");

    queue('e');
    UIManger::Clear();
    EXPECT_TRUE(UIManger::CanShowMapUI());
    queue('f');
    EXPECT_EQ(opened, "abdf");
}

} // namespace
} // namespace Game
