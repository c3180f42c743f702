/*
 * Plays one level's build screen by taps and drags. Merging two boosts presents the new part the
 * first time its level is reached; until that is dismissed, parts cannot be dragged onto the
 * vehicle. A later merge to the same level must pass without it.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "platform/prefs.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/workshop.h"

namespace Testing {
namespace {

using Platform::Prefs;

float BuyButtonAlpha() {
    return Engine::Scenes::Find("BuyWheel")->GetInChildren<Engine::Image>()->GetColor().a;
}

TEST(NewPart, EachMergeLevelIsPresentedOnceAndHoldsThePartsMeanwhile) {
    Driver game;
    OpenLevel(game, "meadow_05");
    DismissInterruptions(game);
    const auto mergeTwoBoosts = [&game](std::string_view from, std::string_view to) {
        game.Tap("BuyBoost");
        game.Tap("BuyBoost");
        game.Wait(0.5f);
        game.Drag(from, to);
        game.Wait(0.5f);
    };

    mergeTwoBoosts("merge:0", "merge:1");
    ASSERT_TRUE(game.Sees("NewPartButton"));
    EXPECT_EQ(Prefs::GetInt("LastLevel:Propeller"), 1);
    game.Drag("merge:1", "cell:0,-1");
    EXPECT_EQ(Workshop::MergeZone(), ". propeller_1 . . . . . .") << "the parts are held";
    game.Tap("NewPartButton");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("NewPartButton"));

    // While a part is dragged, the controls below fade.
    const float alpha = BuyButtonAlpha();
    // Compares with the alpha read just before the drag, so the test does not depend on the
    // button's usual colour.
    game.Press("merge:1");
    game.MoveTo("at:270,600");
    EXPECT_LT(BuyButtonAlpha(), alpha);
    game.Release();
    game.Wait(0.5f);
    EXPECT_EQ(BuyButtonAlpha(), alpha);

    // Slot 1 still holds the first propeller, so the two new boosts land in slots 0 and 2.
    mergeTwoBoosts("merge:0", "merge:2");
    EXPECT_EQ(Workshop::MergeZone(), ". propeller_1 propeller_1 . . . . .");
    EXPECT_FALSE(game.Sees("NewPartButton")) << "a level that was presented before";
    EXPECT_EQ(game.State().errors, 0);
}

} // namespace
} // namespace Testing
