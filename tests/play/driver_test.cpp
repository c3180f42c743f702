/*
 * Checks the `Driver` that other play tests rely on, using a tiny scene of two buttons. Taps must
 * reach only what a player could reach, saves must hold what was committed before a kill, and
 * clock and frames must advance by exact amounts. Clicks are heard through `Button::AnyClicked`,
 * which shows what was really pressed.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "platform/prefs.h"
#include "support/child_process.h"
#include "support/driver.h"
#include "support/listeners.h"
#include "support/monkey.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Platform::Prefs;
using testing::ElementsAre;

/// Two buttons of one name; the one in the drawer covers the other while the drawer is open.
DriverOptions DrawerScene(const std::filesystem::path& save = {}) {
    // The drawer starts hidden. The desk's knob opens it and its own knob closes it again, so each
    // click changes which of the two can be reached.
    ContentFiles::Override("scenes/drawer.json", R"({"base": "ui/canvas", "children": {
        "Desk": {"base": "ui/group", "children": {"Knob": {"base": "ui/button", "components": {"Button": {
            "onClick": [{"target": "Drawer", "method": "SetActive", "argument": true}]}}}}},
        "Drawer": {"base": "ui/group", "active": false, "children": {"Knob": {"base": "ui/button", "components": {
            "Button": {"onClick": [{"target": "Drawer", "method": "SetActive", "argument": false}]}}}}}}})");
    return {.dataFolder = save, .scene = "drawer"};
}

TEST(Driver, PressesWhatAPlayerCouldAndSaysWhatIsMissing) {
    Driver game(DrawerScene());
    std::vector<std::string> clicks;
    Testing::Listeners listeners;
    // Both buttons are called "Knob", so the parent's name tells them apart.
    listeners.Hear(Button::AnyClicked, [&](Button& button) { clicks.push_back(button.Owner().Parent()->Name()); });

    EXPECT_THROW(game.Tap("Drawer/Knob"), DriverError);
    EXPECT_THROW(game.Until("Drawer/Knob", 0.5f), DriverError);
    // The half second of `Until` makes 30 frames; the failed `Tap` before it gave up without using
    // any.
    EXPECT_EQ(Time::FrameCount(), 30);

    game.Tap("Knob");
    EXPECT_FALSE(game.Sees("Desk/Knob"));
    // The open drawer lies in front, so this tap lands on the drawer's knob and closes it. The
    // drag after it ends away from the knob and is no click, which leaves two clicks in all.
    game.Tap("Desk/Knob");
    game.Drag("Knob", "at:5,5");
    EXPECT_THAT(clicks, ElementsAre("Desk", "Drawer"));
}

TEST(Driver, KeepsTheCalendarAndASaveThatOutlivesAKill) {
    const TempFolder save;
    InAnotherProcess([&] {
        Driver first(DrawerScene(save.Path()));
        Prefs::SetInt("committed", 1);
        first.Step();
        Prefs::SetInt("unfinished frame", 1);
        // Leaves without running destructors or exit handlers, as a kill would. Only what `Step`
        // had committed may be found later.
        _exit(EXIT_SUCCESS);
    });

    Driver second(DrawerScene(save.Path()));
    EXPECT_TRUE(Prefs::HasKey("committed"));
    EXPECT_FALSE(Prefs::HasKey("unfinished frame"));

    second.Wait(2);
    second.AdvanceClock(24h);
    // The calendar starts at 10:00 on 5 January 2027, so a day and two seconds lead here. The
    // tolerance is finer than a frame: the one that the first run stepped must not be carried
    // over.
    const LocalTime expected = std::chrono::local_days(2027y / 1 / 6) + 10h + 2s;
    EXPECT_LT(std::chrono::abs(Clock::Now() - expected), 1ms);
}

TEST(Driver, AMonkeyFindsTheButtons) {
    Driver game(DrawerScene());
    int clicks = 0;
    Testing::Listeners listeners;
    listeners.Hear(Button::AnyClicked, [&](Button&) { ++clicks; });
    PlayLikeAMonkey(game, 60, 1);
    EXPECT_GT(clicks, 20);
    // The monkey's 60 seconds are game time, however fast the test itself runs.
    EXPECT_NEAR(Time::RealTime(), 60, 1);
}

} // namespace
} // namespace Testing
