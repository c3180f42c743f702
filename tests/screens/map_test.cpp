/*
 * Walks through the map screen as a player does: pages of levels, world cards, markers for a new
 * world, the tutorial hand and gifts. Each test first opens the map as it is after a number of won
 * levels, then acts through the fixture's driver and reads back what is visible, the game's state
 * or the saved values. Several tests reload the scene in the middle of an action, because payments
 * must survive that and input blocks must not.
 */
#include "engine/scene/scenes.h"
#include "screens/menu_fixture.h"
#include "screens/popups/block_interactable.h"
#include "screens/popups/ui_manger.h"

namespace Testing {
namespace {

using Game::BlockInteractable;
using Platform::Prefs;

class MapTest : public MenuFixture {
protected:
    /// A fifth of a page; to the left for a `direction` of -1.
    void Swipe(int direction) {
        // For a `direction` of -1 the finger goes from x = 270 to 170.
        game.Drag("at:270,450", fmt::format("at:{},450", 270 + 100 * direction));
        Settle();
    }
    /// The number of the first level on the page that shows.
    int FirstLevelShown() {
        // A page holds twelve levels, so these are the first ones of the three pages; 0 means that
        // none of them is visible.
        for (const int number : {1, 13, 25}) {
            if (game.Sees(fmt::format("Level{}", number))) return number;
        }
        return 0;
    }
};

TEST_F(MapTest, OpensOnThePageOfTheNewestLevelAndTurnsOnePageForEachSwipe) {
    OpenAfter(13);
    EXPECT_EQ(FirstLevelShown(), 13);
    EXPECT_EQ(game.Text("PlayButton"), "Level 14");
    Use("Banner");
    EXPECT_EQ(FirstLevelShown(), 13) << "a tap is no swipe";

    // The repeated swipe to the right on the first page stays at 1: the pages do not wrap round.
    for (const auto& [direction, first] : {std::pair{-1, 25}, {-1, 25}, {1, 13}, {1, 1}, {1, 1}, {-1, 13}}) {
        Swipe(direction);
        ASSERT_EQ(FirstLevelShown(), first);
    }
    Use("page_dot");
    EXPECT_EQ(FirstLevelShown(), 1);
}

TEST_F(MapTest, StartsOnlyLevelsThatAreReachedAndComesHomeToTheCards) {
    OpenAfter(4);
    Use("Level6");
    EXPECT_EQ(game.State().phase, Phase::Map);
    Use("Level3");
    EXPECT_EQ(game.State().phase, Phase::Build);
    // The state counts levels from 0 while the buttons count from 1, so Level3 is 2, and the play
    // button's 4 further down is the fifth level.
    EXPECT_EQ(game.State().level, 2);

    Use("HomeButton");
    EXPECT_FALSE(game.Sees("PlayButton"));
    // Four won levels give three stars each, far from the 45 that the next world needs.
    EXPECT_EQ(game.Text("AllStars/Label"), "12/111");
    EXPECT_EQ(game.Text("Needed/Label"), "12/45");
    for (const char* closed : {"World1", "World2"}) {
        Use(closed);
        EXPECT_FALSE(game.Sees("PlayButton")) << closed;
    }
    Use("World0");
    Use("PlayButton");
    EXPECT_EQ(game.State().level, 4);
}

TEST_F(MapTest, ANewWorldIsMarkedUntilItsCardIsUsed) {
    // Fifteen levels at three stars make exactly the 45 that open World1.
    OpenAfter(15);
    Use("MapTab");
    EXPECT_TRUE(game.Sees("MapTab/Dot"));
    Use("PlayButton");
    EXPECT_TRUE(game.Sees("HomeButton/Dot"));
    Use("HomeButton");
    EXPECT_TRUE(game.Sees("World1/New"));

    Use("World1");
    EXPECT_FALSE(game.Sees("MapTab/Dot"));
    EXPECT_EQ(game.Text("WorldStars/Label"), "0/36");
    // The 36 stars of this world stand for twelve levels, a single page, so the swipe has nowhere
    // to go and Level1 is still there to use.
    Swipe(-1);
    Use("Level1");
    EXPECT_EQ(game.State().world, 1);
    EXPECT_FALSE(game.Sees("HomeButton/Dot"));
    Use("HomeButton");
    EXPECT_FALSE(game.Sees("World1/New"));
}

TEST_F(MapTest, TheHandLeadsANewPlayerToTheSecondLevelAndNowhereElse) {
    OpenAfter(1);
    EXPECT_TRUE(game.Sees("TutorialHand/Hand"));
    // None of these may lead away from the map or turn its page; the checks below would fail
    // otherwise.
    for (const char* other : {"Level1", "BackButton", "ShopTab"}) Use(other);
    Swipe(-1);
    ASSERT_EQ(FirstLevelShown(), 1);

    game.Tap("PlayButton");
    EXPECT_EQ(game.State().phase, Phase::Build);
    EXPECT_EQ(game.State().level, 1);
    EXPECT_FALSE(BlockInteractable::Blocked());
}

TEST_F(MapTest, GiftsComeOneAfterAnotherAndEachIsPaidOnce) {
    // With this ticket the triple gift is paid at once: the money is read right after the tap,
    // with no wait for a video.
    Prefs::SetInt("SkipTicketCount", 1);
    OpenAfter(20);
    const int money = game.State().money;
    EXPECT_EQ(game.Text("GiftAmount"), "+100");
    game.Tap("TripleGiftButton");
    EXPECT_EQ(game.State().money, money + 300);
    EXPECT_EQ(Prefs::GetInt("GiftAdded19Map0"), 1) << "marked as soon as it is paid";
    EXPECT_EQ(Prefs::GetInt("GemCount"), 10) << "so its gems cannot wait for the window to close";

    game.Until("GiftButton", 2);
    EXPECT_EQ(Prefs::GetInt("GiftAdded20Map0"), 0);
    game.Tap("GiftButton");
    game.Wait(2);
    // The first gift brought 3 * 100 and the second, taken plainly, adds 250.
    EXPECT_EQ(game.State().money, money + 550);

    Use("BackButton");
    Use("World0");
    EXPECT_FALSE(game.Sees("GiftPopup"));
    EXPECT_TRUE(game.Sees("PlayButton"));
}

TEST_F(MapTest, AGiftsVideoStillPaysOnceTheGiftIsTakenOrItsSceneIsGone) {
    game.SetServices(R"({"delays": {"ad_display": 0.5}})");
    OpenAfter(20);
    const int money = game.State().money;
    game.Tap("TripleGiftButton");
    // Takes the plain gift while the video is still on its way. The sum must come to 300, the
    // triple, and not to 100 + 300.
    game.Tap("GiftButton");
    game.Wait(6);
    EXPECT_EQ(game.State().money, money + 300);

    game.Tap("TripleGiftButton");
    Engine::Scenes::Reload();
    game.Wait(6);
    // The video has already paid 3 * 250 = 750 although its scene was gone, so this tap must add
    // nothing.
    game.Tap("GiftButton");
    EXPECT_EQ(game.State().money, money + 300 + 750);
}

// After a ride or a video the scene comes back with the world open at once, and the world list that makes way for it
// must not show through the gap between the banner and the levels on the way.
TEST_F(MapTest, AWorldThatOpensAtOnceHidesTheWorldListAtOnce) {
    OpenAfter(2);
    // Finds the object on every call, since each reload replaces the scene's objects.
    const auto scaleOf = [](std::string_view name) { return Engine::Scenes::Find(name)->LocalScale().x; };
    for (int reload = 0; reload < 2; ++reload) {
        Engine::Scenes::Reload();
        game.Step();
        game.Until("PlayButton");
        // Exactly 0 one moment after opening means that no animation ran; closing by a tap is
        // caught halfway, between 0 and 1.
        EXPECT_EQ(scaleOf("Cards"), 0);
        EXPECT_EQ(scaleOf("BackButton"), 1);
        game.Tap("BackButton");
        game.Step();
        EXPECT_GT(scaleOf("Cards"), 0) << "a tap closes it with the animation";
        EXPECT_LT(scaleOf("Cards"), 1);
        Settle();
    }
}

TEST_F(MapTest, AReloadLeavesNoBlockAndNoPopupBehind) {
    OpenAfter(20);
    game.Tap("GiftButton");
    ASSERT_TRUE(BlockInteractable::Blocked());
    Engine::Scenes::Reload();
    Settle();
    EXPECT_FALSE(BlockInteractable::Blocked());
    // The first gift counted as paid before the reload, so the map goes on with the second instead
    // of offering 100 again.
    EXPECT_EQ(game.Text("GiftAmount"), "+250");

    game.Tap("GiftButton");
    game.Wait(2);
    EXPECT_TRUE(Game::UIManger::CanShowMapUI());
    // Leaving the world blocks input too, so the reload is tried once more during that change.
    game.Tap("BackButton");
    ASSERT_TRUE(BlockInteractable::Blocked());
    Engine::Scenes::Reload();
    Settle();
    EXPECT_FALSE(BlockInteractable::Blocked());
}

} // namespace
} // namespace Testing
