/*
 * Checks that rides spend fuel and that time and videos bring it back, up to a cap of 40.
 * EnergyController is read through static functions, so most launches run in a process of their
 * own. Where one launch must continue from another, both use the same TempFolder and differ in
 * their clock.
 */
#include <gtest/gtest.h>

#include "economy/energy/energy_controller.h"
#include "platform/prefs.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/child_process.h"

namespace Testing {
namespace {

using Game::EnergyController;
using Platform::Prefs;

// The fuel is written before the level opens, so the start button meets the amount the test chose.
void BuildWithFuel(Driver& game, int fuel) {
    Prefs::SetInt("LastEnergy", fuel);
    OpenLevel(game, "meadow_02");
    Mechanic(game).BuildStarter();
}

TEST(Energy, RunsOutAndReturnsWhileTheGameIsClosed) {
    // Declared first, so the folder outlives the drivers that keep their data in it.
    const TempFolder save;
    InAnotherProcess([&] {
        Driver evening({.dataFolder = save.Path(), .clock = "2027-01-05T20:00:00"});
        BuildWithFuel(evening, 1);
        evening.Tap("StartButton");
        evening.Until("RestartButton");
        evening.Tap("RestartButton");
        evening.Until("build");
        evening.Until("StartButton");
        // The single point went on the first ride, so this press is refused: the refuel offer
        // appears and the phase stays Build.
        evening.Tap("StartButton");
        evening.Until("RefuelButton", 1);
        EXPECT_EQ(evening.State().phase, Phase::Build);
        EXPECT_EQ(evening.Text("Fuel/Label"), "0/40");
    });

    // A point takes two minutes, counted from the first launch.
    Driver later({.dataFolder = save.Path(), .clock = "2027-01-05T20:07:00"});
    later.Until("map");
    EXPECT_EQ(later.Text("HeaderFuel/Label"), "3/40");
    // Seven minutes hold three whole points and one spare minute, so the fourth point is due at
    // eight minutes. 55 seconds fall short of it and 7 more go past it.
    later.Wait(55);
    EXPECT_EQ(later.Text("HeaderFuel/Label"), "3/40");
    later.Wait(7);
    EXPECT_EQ(later.Text("HeaderFuel/Label"), "4/40");
}

TEST(Energy, AVideoRefuelsARefusedRide) {
    Driver game;
    BuildWithFuel(game, 0);
    game.Tap("StartButton");
    game.Tap("RefuelButton");
    game.Wait(5);
    game.Tap("StartButton");
    game.Until("ride", 1);
    // The video brings 10 and the ride that follows takes 1.
    EXPECT_EQ(EnergyController::Energy(), 9);
}

TEST(Energy, TheBarOffersARefillFromTenPointsDownAndSaysWhenItIsFull) {
    // Each row gives the fuel, whether the refill is offered and whether the bar says it is full.
    // 11 and 10 lie on either side of the limit for the offer.
    const std::tuple<int, bool, bool> bars[] = {
        {40, false, true}, {11, false, false}, {10, true, false}, {0, true, false}};
    for (const auto& [fuel, refill, full] : bars) {
        SCOPED_TRACE(fuel);
        InAnotherProcess([&] {
            Driver game;
            Prefs::SetInt("CorvunaGDPR", 1);
            Prefs::SetInt("MaxLevel0", 2);
            Prefs::SetInt("LastEnergy", fuel);
            game.Until("map");
            game.Wait(1);
            EXPECT_EQ(game.Text("HeaderFuel/Label"), fmt::format("{}/40", fuel));
            EXPECT_EQ(game.Sees("HeaderFuel/Refill"), refill);
            EXPECT_EQ(game.Sees("HeaderFuel/Full"), full);
            EXPECT_EQ(game.Sees("HeaderFuel/Wait"), !full);
            if (!refill) return;
            game.Tap("HeaderFuel/Refill");
            game.Wait(6);
            EXPECT_EQ(EnergyController::Energy(), fuel + 10);
        });
    }
}

TEST(Energy, CatchesUpFromAnyStoredTime) {
    constexpr std::int64_t kLaunch = 1'799'143'200; // The driver's clock, in seconds since 1970.
    struct Case {
        std::string time;
        int timer, energy;
    };
    // The timer holds the seconds that were left to the next point at the stored time. With 20
    // left and 270 gone, 20 bring the 11th point, 120 the 12th and 120 the 13th, with 10 over. A
    // time in the future or unreadable text adds nothing, and the lowest 64-bit time must end at
    // the cap instead of wrapping around.
    for (const Case& stored : std::vector<Case>{{std::to_string(kLaunch - 60), 100, 10},
                                                {std::to_string(kLaunch - 270), 20, 13},
                                                {std::to_string(kLaunch + 250), 100, 10},
                                                {"-9223372036854775808", 2'000'000'000, 40},
                                                {"9223372036854775807", 120, 10},
                                                {"yesterday", -5, 10}}) {
        SCOPED_TRACE(stored.time);
        InAnotherProcess([&] {
            Driver game;
            Prefs::SetInt("LastEnergy", 10);
            Prefs::SetString("LastTime", stored.time);
            Prefs::SetInt("LastTimer", stored.timer);
            // Only a few frames run, so the time played here hardly adds to the count.
            game.Step(3);
            EXPECT_EQ(EnergyController::Energy(), stored.energy);
        });
    }
}

TEST(Energy, AClockThatGoesBackNeitherGivesNorTakesFuel) {
    const TempFolder save;
    // Passing fuel writes a starting amount; leaving it out continues from what the previous
    // launch saved in the folder.
    const auto launch = [&](const char* clock, std::optional<int> fuel = {}) {
        Driver game({.dataFolder = save.Path(), .clock = clock});
        if (fuel) Prefs::SetInt("LastEnergy", *fuel);
        game.Step(3);
        return EnergyController::Energy();
    };
    InAnotherProcess([&] { EXPECT_EQ(launch("2026-10-25T02:50:00", 10), 10); });
    // Forty minutes later, but summer time has ended: the clock shows twenty minutes earlier.
    InAnotherProcess([&] { EXPECT_EQ(launch("2026-10-25T02:30:00"), 10); });
    // A whole day back changes nothing either, but this launch becomes the new reference: six
    // minutes after it, 10 points have become 13.
    InAnotherProcess([&] { EXPECT_EQ(launch("2026-10-24T02:30:00"), 10); });
    // Counted from the last launch, one point for every two minutes.
    EXPECT_EQ(launch("2026-10-24T02:36:00"), 13);
}

} // namespace
} // namespace Testing
