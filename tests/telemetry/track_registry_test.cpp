/*
 * Checks the registries that describe a track as rows of whole numbers: obstacles as start, end,
 * id and count, surfaces as start, end and id. Most tests spawn scene objects from JSON or content
 * files, run frames so that the registries fill, and read them through their `Instance`. Distances
 * are measured along the track's spline, so the expected rows follow from world positions and the
 * direction of travel.
 */
#include <gtest/gtest.h>

#include "engine/assets/content_files.h"
#include "engine/physics/colliders.h"
#include "engine/scene/templates.h"
#include "game/flow/game_manager.h"
#include "support/stage.h"
#include "telemetry/track/obstacle_anal.h"
#include "telemetry/track/surface_anal.h"

namespace Testing {
namespace {

using namespace Game;
using Rows = std::vector<std::vector<int>>;

TEST(TrackRegistry, CountsTheShareOfASpanThatAWindowCovers) {
    const ObstacleSpan point{50, 50, 1, 1}, row{100, 200, 1, 10}, heap{50, 50, 1, 4};
    // A row spreads its count evenly and a half goes to the even number: 25 of 100 units with 10
    // items is 2.5, counted as 2, while 35 units give 3.5, counted as 4. A span without length
    // counts as 1 if the window touches it, but the heap of 4 on one point gives 0. So does a
    // window whose end lies before its start.
    const struct {
        ObstacleSpan span;
        float start, end;
        int count;
    } cases[] = {{point, 40, 60, 1}, {point, 50, 50, 1}, {point, 51, 60, 0}, {point, 60, 40, 0}, {row, 150, 175, 2},
                 {row, 150, 185, 4}, {row, 0, 900, 10},  {row, 175, 150, 0}, {heap, 40, 60, 0}};
    for (const auto& [span, start, end, count] : cases) {
        EXPECT_EQ(span.CountBetween(start, end), count) << span.Count << " from " << start << " to " << end;
    }
}

TEST(TrackRegistry, MeasuresFromTheFarEndOfATrackThatIsDrivenBackward) {
    const Stage stage;
    Stage::Spawn(R"({"components": {"ObstacleAnal": {}}})");
    Stage::Spawn(R"({"components": {"SurfaceAnal": {}}, "children": {
      "Track": {
        "components": {"Spline": {"nodes": [[0, 0], [100.5, 0]]}, "SplineProgress": {"inverse": true}},
        "children": {"Road": {"base": "track/meadow/road", "components": {"VarbendTiling": {"minMaxClamp": [20, 0]}}}}},
      "Wall": {"position": [10, 0, 0], "components": {"ObstacleAnalProvider": {"Id": 7, "selfAnnounced": true}}},
      "Silent": {"position": [20, 0, 0], "components": {"ObstacleAnalProvider": {"Id": 8}}},
      "Siding": {"position": [80, 0, 0], "rotation": [0, 180, 0], "components": {"Spline": {"nodes": [[0, 0], [40, 0]]}}},
      "Rows": {"components": {
        "PrefabPlacerAnalChecker": {"requiredRecalculation": true},
        "PrefabPlacer": {"spline": "Siding", "placers": [{"GameObject": "@pickups/hay", "Count": 3, "MinMaxPlacing": [0, 40]}]}}}
    }})");
    Stage::RunFrames(3);
    // Distances are 100.5 - x with the fraction dropped. The wall at x = 10 gives 90. The siding
    // starts at x = 80 and is turned round, so it runs to x = 40 and its row covers 20 to 60. The
    // provider with id 8 does not announce itself and is absent.
    EXPECT_EQ(ObstacleAnal::Instance->GetData(), Rows({{20, 60, 20, 3}, {90, 90, 7, 1}}));
    // The road leaves out the first 20 units of the spline, which is the far end for this driver:
    // 100.5 - 20 = 80.5, stored as 80.
    EXPECT_EQ(SurfaceAnal::Instance->GetData(), Rows({{0, 80, 1}}));

    // The event before a level load empties the registry, so rows of one level do not reach the
    // next.
    GameManager::BeforeLevelLoadEvent();
    EXPECT_EQ(ObstacleAnal::Instance->GetData(), Rows());
}

TEST(TrackRegistry, TheFirstSegmentAroundADistanceNamesItsSurface) {
    const Stage stage;
    Stage::Spawn(R"({"components": {"SurfaceAnal": {"segments": [
      {"Start": -0.5, "End": 10, "Type": {"Id": 1}}, {"Start": 5, "End": 20.9, "Type": {"Id": 2}}]}}})");
    const SurfaceAnal& surfaces = *SurfaceAnal::Instance;
    // At 7 both segments apply and the first in the list wins. At 10 the first has ended, so the
    // second answers. At -0.5 neither does, which gives -1.
    EXPECT_EQ(surfaces.GetSurfaceFromDistance(7), 1);
    EXPECT_EQ(surfaces.GetSurfaceFromDistance(10), 2);
    EXPECT_EQ(surfaces.GetSurfaceFromDistance(-0.5f), -1);
    // Fractions are cut toward zero, so -0.5 becomes 0 and 20.9 becomes 20.
    EXPECT_EQ(surfaces.GetData(), Rows({{0, 10, 1}, {5, 20, 2}}));
}

TEST(TrackRegistry, EveryLevelNamesTheSurfaceAtItsStart) {
    const Stage stage;
    for (const std::string& file : ContentFiles::List("templates/levels")) {
        const Ref<SceneObject> original = Templates::LoadFile(file);
        if (!original->Find("Track")) continue;
        const Ref<SceneObject> level = Instantiate(original);
        Stage::RunFrames();
        EXPECT_NE(SurfaceAnal::Instance->GetSurfaceFromDistance(8), SurfaceAnal::kNoSurface) << file;
        // Removed at once, so that the next level is built without this one in the scene.
        level->DestroyNow();
    }
}

TEST(TrackRegistry, APatchIsReportedWhereItActs) {
    const Stage stage;
    // The spline starts at x = -30, so a distance along it is x + 30. The checks below subtract 30
    // to get back to world positions.
    Stage::Spawn(R"({"components": {"Spline": {"nodes": [[-30, 0], [30, 0]]}, "SplineProgress": {}}})");
    for (const std::string& file : ContentFiles::List("templates/obstacles")) {
        const Ref<SceneObject> patch = Templates::LoadFile(file);
        // Only patches with both a collider and a surface provider on their root object can be
        // compared.
        if (!patch->Get<BoxCollider>() || !patch->Get<SurfaceAnalProvider>()) continue;
        Stage::Spawn(R"({"components": {"SurfaceAnal": {}}})");
        const Ref<BoxCollider> zone = Instantiate(patch)->Get<BoxCollider>();
        Stage::RunFrames();
        const std::vector<int> row = SurfaceAnal::Instance->GetData().at(0);
        // The point of the box closest to an end of the track lies on its edge facing that end.
        // The tolerance leaves room for the whole numbers in the row.
        EXPECT_NEAR(row[0] - 30, zone->ClosestPoint({-30, 0, 0}).x, 1.5) << file;
        EXPECT_NEAR(row[1] - 30, zone->ClosestPoint({30, 0, 0}).x, 1.5) << file;
    }
}

} // namespace
} // namespace Testing
