/*
 * Plays the real menu through named tap targets and judges it by what the driver sees and what the
 * prefs hold. Page overrides and notices are put in place first, then OpenAfter seeds the progress
 * and launches, and Use taps and lets the movement settle. Where a test has to catch a state in
 * mid-change, it calls Tap alone.
 */
#include "engine/audio/audio.h"
#include "screens/menu/menu_controller.h"
#include "screens/menu/page_button.h"
#include "screens/menu_fixture.h"
#include "screens/popups/block_interactable.h"

namespace Testing {
namespace {

using Platform::Prefs;

using MenuTest = MenuFixture;

void SetPage(const std::string& name, std::string json) {
    Engine::ContentFiles::Override("templates/screens/menu/" + name + "_page.json", std::move(json));
}

TEST_F(MenuTest, TabsBringTheirPageAndTheWardrobeTakesTheHeadersRoom) {
    OpenAfter(2);
    // Map comes last, so the walk ends on World0, the landmark that the refused change below has
    // to leave in sight.
    const std::pair<std::string, std::string> pages[] = {
        {"Shop", "DailyCoins"}, {"Wardrobe", "SkinsTab"}, {"Daily", "Day1"}, {"Map", "World0"}};
    for (const auto& [page, landmark] : pages) {
        Use(page + "Tab");
        EXPECT_TRUE(game.Sees(landmark)) << page;
        EXPECT_EQ(game.Sees("HeaderCoins"), page != "Wardrobe") << page;
        EXPECT_FALSE(game.Sees("PlayButton")) << "leaving the map closes the selector";
    }

    // The block lives to the end of the test, so ChangePage is refused and must drop its callback
    // without calling it.
    const Game::UiBlock block;
    Game::MenuController::Instance->ChangePage(0, [] { ADD_FAILURE() << "a refused change never ends"; });
    Settle();
    EXPECT_TRUE(game.Sees("World0"));
}

TEST_F(MenuTest, ADotWaitsForItsTabAndGoesWhenTheTabIsUsedUnlessItIsHeld) {
    Game::PageButton::Notify(1, false);
    OpenAfter(2);
    EXPECT_TRUE(game.Sees("WardrobeTab/Dot"));
    Use("WardrobeTab");
    EXPECT_FALSE(game.Sees("WardrobeTab/Dot"));
    EXPECT_EQ(Prefs::GetInt("PageButton1"), 0);

    Game::PageButton::Notify(1, true);
    Use("WardrobeTab");
    EXPECT_TRUE(game.Sees("WardrobeTab/Dot"));
}

TEST_F(MenuTest, TheHeadersCountersJumpToTheirSectionOfTheShop) {
    // Sections are found by their Target, not by object name: HeaderGems leads to Jewels. The 1800
    // spacer keeps the two from being in view together.
    SetPage("shop", R"({"base": "ui/scroll_view",
        "children": {"Content": {"children": {
            "Gold": {"base": "ui/panel", "components": {"RectTransform": {"size": 600}, "ShopElement": {"Target": "Gold1"}}},
            "Between": {"components": {"RectTransform": {"size": 1800}}},
            "Jewels": {"base": "ui/panel", "components": {"RectTransform": {"size": 600}, "ShopElement": {"Target": "Gems"}}}}}}})");
    OpenAfter(2);
    Use("HeaderGems");
    EXPECT_TRUE(game.Sees("Jewels"));
    EXPECT_FALSE(game.Sees("Gold"));
    Use("HeaderCoins");
    EXPECT_TRUE(game.Sees("Gold"));
}

TEST_F(MenuTest, AScrollControllerTurnsItsPageAndBlocksTheInputMeanwhile) {
    // Row is two pages wide, so First at 0.25 of it sits in the middle of page one (0.25 * 2 =
    // 0.5) and Second at 0.75 sits at 1.5, the middle of page two. From First, "../.." climbs past
    // Row to the page root that holds the ScrollController.
    SetPage("daily", R"({"components": {
            "RectTransform": {}, "ScrollView": {"content": "Row", "horizontal": true, "vertical": false},
            "ScrollController": {"pageCount": 2, "scrollView": "."}},
        "children": {"Row": {"components": {"RectTransform": {"anchor": [0, 0, 2, 1]}}, "children": {
            "First": {"components": {"RectTransform": {"anchor": [0.25, 0.5]},
                "Button": {"onClick": [{"target": "../..", "method": "ScrollController.SelectPage", "argument": 1}]}}},
            "Second": {"components": {"RectTransform": {"anchor": [0.75, 0.5]}, "Button": {}}}}}}})");
    OpenAfter(2);
    Use("DailyTab");
    game.Tap("First");
    EXPECT_TRUE(Game::BlockInteractable::Blocked());
    Settle();
    EXPECT_FALSE(Game::BlockInteractable::Blocked());
    EXPECT_TRUE(game.Sees("Second"));
}

TEST_F(MenuTest, BothSettingsWindowsShareTheirSwitches) {
    OpenAfter(2);
    for (const char* target : {"SettingsButton", "Sound/Switch", "Vibration/Switch"}) Use(target);
    EXPECT_TRUE(Engine::Audio::IsPaused());
    EXPECT_EQ(Prefs::GetInt("VibroOff"), 1);
    EXPECT_TRUE(game.Sees("Sound/Off"));

    // Sound is tapped again in the level's window but Vibration is not, so its Off there has to
    // come from the state the first window left.
    for (const char* target : {"CloseButton", "PlayButton", "SettingsButton", "Sound/Switch"}) Use(target);
    EXPECT_EQ(game.State().phase, Phase::Build);
    EXPECT_FALSE(Engine::Audio::IsPaused());
    EXPECT_TRUE(game.Sees("Sound/On"));
    EXPECT_TRUE(game.Sees("Vibration/Off"));
    Use("CloseButton");
    EXPECT_FALSE(Game::BlockInteractable::Blocked());
}

} // namespace
} // namespace Testing
