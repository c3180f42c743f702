/*
 * Follows the best failed ride from the saved preference to the marker on the road and the cheer
 * for passing it. Rides run in sequence through `TrackRide` and `shop`, and the preference carries
 * the record from one to the next. It holds a share of the track, which the tests multiply by 200
 * to get units.
 */
#include "engine/ui/label.h"
#include "game/track/record/die_line_spawner.h"
#include "game/track/spline_progress.h"
#include "platform/prefs.h"
#include "support/listeners.h"
#include "track_ride.h"

namespace Game::DieLine {
namespace {

using LevelThings::SplineProgress;
using Platform::Prefs;
using Testing::TrackRide;

TEST_F(TrackRide, TheRecordIsTheFurthestFailedRideThatGotAnywhere) {
    Open();
    // The record reads about 8 units beyond the x driven to: 52 gives 60. The ride to 12 leaves it
    // at 0, and the shorter one to 32 does not lower it.
    for (const auto& [x, record] : {std::pair{12, 0}, {52, 60}, {32, 60}, {72, 80}}) {
        DriveTo(static_cast<float>(x));
        shop.Restart();
        EXPECT_NEAR(Prefs::GetFloat("LastRecord0") * 200, record, 2) << x;
    }

    GameManager::CurrentMap = 2;
    EXPECT_EQ(DieLineSpawner::GetLastRecord(), 0);
    DieLineSpawner::SaveLastRecord(0.5f);
    EXPECT_EQ(Prefs::GetFloat("LastRecord0Loc2"), 0.5f);
    // The map is static and would otherwise change the preference key for later tests.
    GameManager::CurrentMap = 0;
}

TEST_F(TrackRide, TheMarkerStandsOnTheRoadUntilItIsPassedAndCheered) {
    // 0.251 of 200 units is 50.2, which the label shows as 50 m; the marker stands 3 units short
    // of that, at 47.2.
    Prefs::SetFloat("LastRecord0", 0.251f);
    int cheers = 0;
    Testing::Listeners listeners;
    listeners.Hear(DieLineSpawner::OnNewRecord, [&] { ++cheers; });
    Open();
    DriveTo(38);
    const Ref<SceneObject> marker = LevelRoot().Find("road_marker");
    EXPECT_LT(glm::distance(marker->Position(), Vec3(47.2f, -3, 0)), 0.05f);
    // The product nears 1 when the marker is upright and its right side points along the track.
    EXPECT_GT(marker->Up().y * marker->Right().x, 0.999f);
    EXPECT_EQ(marker->GetInChildren<Label>()->Text(), "Best 50 m");
    EXPECT_EQ(cheers, 0);

    DriveTo(60);
    EXPECT_FALSE(marker);
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(shop.Text("Cheer/Title"), "New record!");
    EXPECT_TRUE(shop.Text("Cheer/Share").starts_with("27%")) << shop.Text("Cheer/Share");
    shop.Wait(2);
    EXPECT_FALSE(shop.Sees("Cheer/Title"));
}

TEST_F(TrackRide, AMarkerOverAGapStaysAndACheerDoesNotCarryIntoTheNextRide) {
    Prefs::SetFloat("LastRecord0", 0.2f);
    Open(
        R"("children": {"Track": {"children": {"Road": {"components": {"VarbendTiling": {"minMaxClamp": [0, 40]}}}}}})");
    DriveTo(33);
    EXPECT_TRUE(LevelRoot().Find("marker"));
    shop.Restart();
    shop.Wait(1);
    EXPECT_FALSE(LevelRoot().Find("canvas"));
}

TEST_F(TrackRide, AWinFillsTheRecordAndLeavesNothingBehindForTheNextLevel) {
    Open();
    DriveTo(190);
    GameManager::Instance->Restart(true);
    shop.Step(2);
    EXPECT_EQ(Prefs::GetFloat("LastRecord0"), 1);

    ASSERT_EQ(GameManager::CurrentLevelID, 1);
    // A loss reported before any ride on this level must not create a record for it.
    GameManager::OnLevelLose();
    EXPECT_FALSE(Prefs::HasKey("LastRecord1"));

    shop.LoadLevel(0);
    Start();
    EXPECT_FALSE(LevelRoot().Find("road_marker") || LevelRoot().Find("marker"));
}

} // namespace
} // namespace Game::DieLine
