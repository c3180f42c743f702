/*
 * Rides a cart through levels that are described in JSON and checks what the things along the
 * track do to it and to the game. Each test opens a level, drives to a given x and reads the
 * result, such as money, haptics, gravity or the state of an object. Several then restart the
 * level, because what one ride leaves behind must not leak into the next, while saved progress
 * must carry over.
 */
#include "economy/sound/vibration_manager.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/flow/level_prefs.h"
#include "game/track/pickups/frost.h"
#include "game/track/pickups/gravitation.h"
#include "platform/prefs.h"
#include "screens/wallets/money_ui.h"
#include "support/listeners.h"
#include "track_ride.h"

namespace Game::LevelThings {
namespace {

using Testing::TrackRide;

// The strength of the frost is read from the opacity of the overlay: 0 is clear and 1 is fully
// frozen.
float Frost() {
    return FrozenImage::Instance->Owner().Get<Image>()->GetColor().a;
}

TEST_F(TrackRide, EachCoinPaysOnceAndOnlyOnTheNewestLevel) {
    Open(R"("children": {"Rows": {"components": {"PrefabPlacer": {"placers": [
        {"GameObject": "@pickups/coin", "Count": 3, "MinMaxPlacing": [20, 30]}]}}}})");
    DriveTo(30);
    // Three coins bring 15, so each pays 5 and pays once.
    EXPECT_EQ(MoneyUI::Money(), 15);

    // A later level is now the newest, so the same coins on this one must leave the money at 15.
    Managers::LevelPrefs::SetMaxLevel(0, 1);
    shop.Restart();
    DriveTo(30);
    EXPECT_EQ(MoneyUI::Money(), 15);
}

TEST_F(TrackRide, ACoinIsFeltUnlessVibrationIsOff) {
    std::vector<Platform::HapticPreset> felt;
    Testing::Listeners listeners;
    listeners.Hear(Platform::Haptics::Played, [&](Platform::HapticPreset preset) { felt.push_back(preset); });
    Open(R"("children": {"Coin": {"base": "pickups/coin", "position": [15, -3, 0]}})");
    DriveTo(30);
    EXPECT_EQ(felt, std::vector{Platform::HapticPreset::LightImpact});

    felt.clear();
    shop.Restart();
    VibrationManager::DisableAllVibrations();
    DriveTo(30);
    EXPECT_TRUE(felt.empty());
}

TEST_F(TrackRide, PropsRestUntilTheyAreHitAndThenLetTheCartThrough) {
    Open(R"("children": {"Hay": {"base": "pickups/hay", "position": [30, -3, 0]},
                         "Aside": {"base": "pickups/barrel", "position": [30, -3, 2.5]}})");
    DriveTo(45);
    EXPECT_FALSE(LevelRoot().Find("Hay/Whole"));
    EXPECT_TRUE(LevelRoot().Find("Hay/Debris")->IsActiveSelf());
    // The barrel stands 2.5 to the side, out of the cart's way, so it shows that props do not
    // break by themselves.
    EXPECT_TRUE(LevelRoot().Find("Aside/Whole"));
    EXPECT_EQ(Part::PartCount, 2);
    EXPECT_GT(PlayerPart::Instance->MainBody()->Velocity().x, 15);
}

TEST_F(TrackRide, FrostLastsThroughOverlappingZonesAndARideThatEndsInItDoesNotSpoilTheNext) {
    Open(R"("children": {"A": {"base": "pickups/frost_zone", "position": [30, -3, 0]},
                         "B": {"base": "pickups/frost_zone", "position": [60, -3, 0]}})");
    // This ride ends inside the first zone on purpose; the check at x = 8 after the restart would
    // find leftover frost.
    DriveTo(45);
    shop.Restart();
    // At 65 the cart has come from the first zone into the second, and the exit from the one must
    // not clear the frost of the other. It ends only behind both.
    for (const auto& [x, frost] : {std::pair{8, 0}, {25, 1}, {65, 1}, {95, 0}}) {
        DriveTo(static_cast<float>(x));
        EXPECT_EQ(Frost(), frost) << x;
    }
}

TEST_F(TrackRide, TheBalloonComesAfterEnoughLossesAndTowsTheCartOverAGap) {
    Open(
        R"("components": {"Level": {"OnLevelEnable": [{"target": "Balloon", "method": "SetActive", "argument": true}]}},
        "children": {"Balloon": {"base": "pickups/balloon_assist"},
                     "Track": {"children": {"Road": {"components": {"VarbendTiling": {"minMaxClamp": [0, 60]}}}}}})");
    // Four losses are the threshold. The pass with 4 must come last, because the rest of the test
    // needs the balloon to be there.
    for (const int losses : {3, 4}) {
        Platform::Prefs::SetInt("Lose0", losses);
        shop.Restart();
        ASSERT_EQ(LevelRoot().Find("Balloon")->IsActiveSelf(), losses == 4);
    }
    const Ref<SceneObject> balloon = LevelRoot().Find("Balloon/Tow");
    EXPECT_EQ(balloon->Position(), DriverPosition() + Vec3(0, 8, 0));

    Start();
    const float start = balloon->Position().x;
    shop.Wait(1);
    // 15 in the first second and 30 in the next fit a tow that gains speed evenly up to 30 a
    // second and then holds it.
    EXPECT_NEAR(balloon->Position().x - start, 15, 1);
    shop.Wait(1);
    EXPECT_NEAR(balloon->Position().x - start, 45, 1);
    // The road is tiled only up to 60, so the ride can reach its end only if the balloon carries
    // the cart.
    shop.Until([] { return !GameManager::GameStarted; }, 10);
    EXPECT_EQ(Managers::LevelPrefs::GetLevelStars(0, 0), 3);
}

TEST_F(TrackRide, ALevelsGravityGoesWithItAndItsStartHandlerWaitsForTheRide) {
    std::vector<float> announced;
    Testing::Listeners listeners;
    // Subscribed before the level opens, because the gravity changes on opening and not at the
    // start of the ride.
    listeners.Hear(Gravitation::GravitationChangedEvent, [&](Vec3 gravity) { announced.push_back(gravity.y); });
    Open(R"("children": {"Moon": {"base": "pickups/low_gravity"}})");
    EXPECT_EQ(Physics::Gravity().y, -10);
    EXPECT_FALSE(LevelRoot().Find("StartPad/Streamers")->IsActiveSelf());
    Start();
    EXPECT_TRUE(LevelRoot().Find("StartPad/Streamers")->IsActiveSelf());

    DriveTo(190);
    EXPECT_EQ(Physics::Gravity().y, -20);
    // The return to -20 at the end is not announced; only the level's own change is.
    EXPECT_EQ(announced, std::vector{-10.0f});
}

} // namespace
} // namespace Game::LevelThings
