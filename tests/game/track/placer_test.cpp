/*
 * Checks where placers put their copies along a spline, both in even rows and in random scatters.
 * `Run` builds a small scene with two models, a track and one placer, waits for it to generate,
 * and hands back the placer. Its children are groups named after the model or "Random" and the
 * number of the entry, and `Spots` reads the copies in such a group. Places are distances along
 * the spline, which on the straight default track equal x.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/generators_controller.h"
#include "game/track/spline/spline.h"
#include "support/stage.h"

namespace Game {
namespace {

using Testing::Stage;

class Placers : public testing::Test {
protected:
    /// A placer that can copy "Post" and "Rock", beside a spline that is 40 long unless `nodes` says otherwise.
    static SceneObject& Run(std::string_view type, std::string_view entries,
                            std::string_view nodes = "[[0, 0], [40, 0]]", std::string_view pose = "") {
        // `pose` is pasted before the track's components, so it must be empty or end in a comma.
        const auto root = Stage::Spawn(fmt::format(R"({{"children": {{"Post": {{}}, "Rock": {{}},
            "Placer": {{"components": {{"{}": {{"spline": "Track", "placers": [{}]}}}}}},
            "Track": {{{} "components": {{"Spline": {{"nodes": {}}}}}}}}}}})",
                                                   type, entries, pose, nodes));
        Stage::RunFrames();
        return *root->Find("Placer");
    }

    /// The x of each copy, in hundredths.
    static std::vector<int> Spots(const SceneObject& placer, std::string_view group) {
        std::vector<int> spots;
        for (const auto& copy : placer.Find(group)->Children()) spots.push_back(RoundToInt(copy->Position().x * 100));
        return spots;
    }

    Stage stage;
};

TEST_F(Placers, RowsSpanTheirRangeAndFollowTheSpline) {
    const SceneObject& placer = Run("PrefabPlacer", R"(
        {"GameObject": "Post", "Count": 3, "MinMaxPlacing": [10, 30]}, {"Count": 5},
        {"GameObject": "Rock", "Count": 1, "MinMaxPlacing": [10, 30]})");
    EXPECT_EQ(placer.ChildCount(), 2);
    // Both ends of the range are used: three copies from 10 to 30 stand 10 apart. A single copy
    // has no spacing and goes to the beginning.
    EXPECT_EQ(Spots(placer, "Post: 0"), (std::vector{1000, 2000, 3000}));
    // The entry without a model makes no group but keeps its number, so the rock's group is 2 and
    // not 1.
    EXPECT_EQ(Spots(placer, "Rock: 2"), (std::vector{1000}));

    // Moving the first node back by 5 shifts the start of the measuring, so a copy at distance 10
    // now stands at x = 5.
    placer.Parent()->GetInChildren<Varbend::Spline>()->Nodes().front()->SetPosition({-5, 0, 0});
    Stage::RunFrames();
    EXPECT_EQ(Spots(placer, "Post: 0"), (std::vector{500, 1500, 2500}));
}

TEST_F(Placers, CopiesTurnWithTheTrackAndMirrorWithItsObject) {
    const float diagonal = std::sqrt(0.5f);
    for (const float side : {1.0f, -1.0f}) {
        // The first child is the group and its first child is the copy. The track is 28.28 long,
        // so 14.1421 is its middle, (10, 10).
        const SceneObject& copy =
            Run("PrefabPlacer", R"({"GameObject": "Post", "Count": 1, "MinMaxPlacing": 14.1421,
            "UseNormalPlacing": true, "NormalOffset": [2, 0, 0], "Transform": {"Position": [1, 0, 0], "Scale": 3}})",
                "[[0, 0, 45], [20, 20, 45]]", fmt::format(R"("position": [5, 0, 0], "scale": [{}, 1, 1],)", side))
                .Child(0)
                .Child(0);
        // The object's 5 and the track's 10 are mirrored together, while the entry's own offset of
        // 1 is not: x is 16 or -14. The normal offset of 2 turns with the track and comes out as
        // -2 in z on both sides.
        EXPECT_LT(glm::distance(copy.Position(), Vec3(15 * side + 1, 10, -2)), 0.01f) << side;
        EXPECT_LT(glm::distance(copy.Forward(), Vec3(diagonal * side, diagonal, 0)), 0.01f) << side;
        EXPECT_EQ(copy.LocalScale(), Vec3(3));
    }
}

TEST_F(Placers, ALinearScatterCountsByTheWholeTrackAndStopsAStepShort) {
    const SceneObject& placer = Run("PrefabRandomPlacer", R"(
        {"GameObjects": ["Rock"], "Density": 0.1, "UseLinearPlacing": true, "MinMaxPlacing": [0, 8]},
        {"GameObjects": ["Rock"], "Density": 0.05, "UseLinearPlacing": true, "UseFullLength": true},
        {"GameObjects": ["Rock"], "Density": 0.1, "UseLinearPlacing": true, "UseFullLength": true, "KeepClear": [8, 16]})");
    // The number comes from the whole track, 0.1 * 40 = 4, even though the range is only 8 long.
    // The step is 8 / 4 = 2, and the end itself stays free.
    EXPECT_EQ(Spots(placer, "Random: 0"), (std::vector{0, 200, 400, 600}));
    EXPECT_EQ(Spots(placer, "Random: 1"), (std::vector{0, 2000}));
    // The clear ends leave 8 to 40 - 16 = 24. Four copies still have to fit, so the step shrinks
    // to 4.
    EXPECT_EQ(Spots(placer, "Random: 2"), (std::vector{800, 1200, 1600, 2000})) << "as many, between the clear ends";
}

TEST_F(Placers, AScatterIsSeededByItsPlaceAmongTheEntriesInUse) {
    const std::string entry = R"({"GameObjects": ["Post", "Rock"], "Density": 1, "MinMaxPlacing": [10, 20],
                                  "RandomTransform": {"Position": [0, 1, 2]}})";
    const SceneObject& placer = Run("PrefabRandomPlacer", entry);
    std::set<std::string> kinds;
    for (const auto& copy : placer.Child(0).Children()) {
        kinds.insert(copy->Name());
        EXPECT_NEAR(copy->Position().x, 15, 5);
        // One random factor scales the whole offset, so z remains twice y; separate factors for
        // each axis would break this.
        EXPECT_NEAR(copy->Position().z, 2 * copy->Position().y, 1e-4f);
        EXPECT_EQ(copy->LocalScale(), Vec3(1));
    }
    EXPECT_EQ(kinds.size(), 2u);

    // Disturbs the shared random generator, so an equal result below can come only from the
    // scatter's own seed.
    Random::Seed(99);
    const std::vector<int> first = Spots(placer, "Random: 0");
    // A disabled entry is skipped before numbering, so the scatter keeps number 0 and its places.
    // The empty entry in the next check does take a number, which gives the scatter another seed.
    EXPECT_EQ(Spots(Run("PrefabRandomPlacer", R"({"Disable": true},)" + entry), "Random: 0"), first);
    EXPECT_NE(Spots(Run("PrefabRandomPlacer", "{}," + entry), "Random: 1"), first);
}

TEST_F(Placers, TheGeneratorSwitchTakesRowsAndLeavesScatters) {
    const SceneObject& rows = Run("PrefabPlacer", R"({"GameObject": "Post", "Count": 2})");
    const SceneObject& scatters = Run("PrefabRandomPlacer", R"({"GameObjects": ["Rock"], "Density": 0.1})");
    // Ending with true leaves the switch on again. The scatter has 0.1 * 40 = 4 copies in either
    // position.
    for (const bool on : {false, true}) {
        GeneratorsController::ChangeValue(on);
        Stage::RunFrames();
        EXPECT_EQ(rows.ChildCount(), on ? 1 : 0);
        EXPECT_EQ(scatters.Child(0).ChildCount(), 4);
    }
}

} // namespace
} // namespace Game
