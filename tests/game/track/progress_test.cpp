/*
 * Checks how a driver's place along the track becomes a share from 0 to 1, and what follows from
 * it: events, falls, stars at the finish, and the end of a ride. The first tests feed positions
 * straight to a spawned track; the rides go through `TrackRide`, which opens a level and drives in
 * it. Progress, part count and the current spline are static, so a later step sees what an earlier
 * one left there.
 */
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/track/finish_trigger.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "support/listeners.h"
#include "support/logged_errors.h"
#include "support/stage.h"
#include "track_ride.h"

namespace Game::LevelThings {
namespace {

using Testing::Stage;
using Testing::TrackRide;

Ref<SplineProgress> SpawnTrack(bool inverse) {
    return Stage::Spawn(fmt::format(R"({{"components": {{"Spline": {{"nodes": [[0, 0], [60, 0]]}},
                                                        "SplineProgress": {{"inverse": {}}}}}}})",
                                    inverse))
        ->Get<SplineProgress>();
}

TEST(SplineProgress, OnlyADriverUnderTheTrackStallsOrFalls) {
    const Stage stage;
    const auto track = SpawnTrack(false);
    std::string heard;
    SplineProgress::OnProgressChanged.Subscribe(track.Get(), [&](float now) { heard += fmt::format("{:.2f}", now); });
    SplineProgress::OnPlayerOverLevel.Subscribe(track.Get(), [&] { heard += "fell"; });
    SplineProgress::OnPlayerOverLevelNC.Subscribe(track.Get(), [&] { heard += "first "; });

    // The track is 60 long, so x 6 reads as 0.10. At x 18 the driver is low but 15 to the side,
    // and still counts. Directly beneath, -5 gives silence and -12 a fall, with the `NC` event
    // heard first.
    const std::pair<Vec3, const char*> cases[] = {
        {{6, -2.9f, 0}, "0.10"}, {{12, 20, 0}, "0.20"},        {{18, -7, 15}, "0.30"},
        {{24, -5, 0}, ""},       {{24, -12, 0}, "first fell"},
    };
    for (const auto& [position, expected] : cases) {
        heard.clear();
        track->CheckProgressFromPos(position);
        EXPECT_EQ(heard, expected);
    }
    // The stalled and the fallen position, both at x 24, leave the last good value of 18 / 60 in
    // place.
    EXPECT_NEAR(SplineProgress::Progress, 0.3f, 1e-4f);
}

TEST(SplineProgress, AnInverseTrackCountsFromItsLastNode) {
    const Stage stage;
    // From the last node at 60 back to 48 is 12 of 60 units, or 0.2; `ProgressToPos` must undo the
    // same reversal.
    SpawnTrack(true)->CheckProgressFromPos({48, 1, 0});
    EXPECT_NEAR(SplineProgress::Progress, 0.2f, 1e-4f);
    Vec3 down;
    EXPECT_NEAR(SplineProgress::ProgressToPos(0.2f, down).x, 48, 1e-3f);
    EXPECT_NEAR(down.y, -1, 1e-4f);
}

class BoxesLost : public TrackRide, public testing::WithParamInterface<int> {};

TEST_P(BoxesLost, CostAStarForSomeAndAnotherForAll) {
    int stars = 0;
    Testing::Listeners listeners;
    listeners.Hear(FinishTrigger::OnPlayerEndLevel, [&](int grade) { stars = grade; });
    Open(R"("children": {"Finish": {"position": [40, -3, 0]}})");
    Start();
    Part::PartCount -= GetParam();
    DriveTo(60);
    EXPECT_EQ(stars, 3 - GetParam());
}

INSTANTIATE_TEST_SUITE_P(Finish, BoxesLost, testing::Range(0, 3));

TEST_F(TrackRide, AGapThatIsTooWideEndsTheRideWhereItBegan) {
    Open(
        R"("children": {"Track": {"children": {"Road": {"components": {"VarbendTiling": {"minMaxClamp": [0, 40]}}}}}})");
    DriveTo(190);
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_NEAR(DriverPosition().y, -13.5f, 1);
    EXPECT_NEAR(SplineProgress::Progress * 200, 50, 8);
}

TEST(Levels, EachHasRoadUnderItsStartAndItsFinishOnItsLastNode) {
    const Stage stage;
    int checked = 0;
    for (const std::string& file : ContentFiles::List("templates/levels")) {
        SCOPED_TRACE(file);
        const Ref<SceneObject> original = Templates::LoadFile(file);
        if (!original->Find("Track")) continue;
        const Ref<SceneObject> level = Instantiate(original);
        Stage::RunFrames();
        ++checked;

        EXPECT_EQ(level->Find("Finish")->Position(), SplineProgress::Spline->Nodes().back()->Position());
        for (const float x : {-3.5f, 3.5f}) {
            const auto hit = Physics::Raycast({{x, 0, 0}, kDown});
            // A ray that hits nothing counts as distance 0, so a hole in the road fails the check
            // too.
            EXPECT_NEAR(hit ? hit->distance : 0, 3, 0.01f);
        }
        // Levels share one world and one static spline, so this one must go before the next is
        // measured.
        level->DestroyNow();
    }
    EXPECT_GT(checked, 3);
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

} // namespace
} // namespace Game::LevelThings
