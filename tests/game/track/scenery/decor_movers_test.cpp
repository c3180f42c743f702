/*
 * Runs the components that move scenery for a set stretch of time and compares the resulting pose,
 * or the moments of change, with values worked out by hand. Objects come from JSON text through
 * `Stage::Spawn`, and time passes only in `RunFrames`, so the results do not hang on the real
 * clock.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/content_files.h"
#include "support/logged_errors.h"
#include "support/stage.h"

namespace {

using namespace Engine;

class DecorMovers : public testing::Test, public Testing::Stage {};

TEST_F(DecorMovers, RotatorsTurnAboutTheirOwnAxesAndMoversSlideAlongTheWorlds) {
    // The parent's quarter turn tells the two frames apart: a slide along the prop's own x would
    // show up in world z.
    const auto object = Spawn(R"({"rotation": [0, 90, 0], "children": {"Prop": {"components": {
        "Rotator": {"rotationSpeed": 90, "z": true}, "Mover": {"moveSpeed": 3, "x": true, "y": true}}}}})")
                            ->Find("Prop");
    RunFrames(60);
    EXPECT_LT(glm::distance(object->Forward(), kRight), 1e-3f);
    EXPECT_LT(glm::distance(object->Right(), kUp), 1e-3f);
    EXPECT_LT(glm::distance(object->Position(), Vec3(3, 3, 0)), 1e-3f);
}

TEST_F(DecorMovers, AJigglerSwingsAroundItsRestPose) {
    // After one second a frequency of 1.5708 brings the sine to 1, so y is 2 + 4 * 0.5 = 4; 4.7124
    // brings it to -1 for the scale.
    const auto object = Spawn(R"({"position": [1, 2, 3], "scale": 2, "components": {"Jiggler": {"power": 0.5,
        "positionJigAmount": [0, 4, 0], "positionFrequency": 1.5708, "scaleFrequency": 4.7124,
        "rotationJigAmount": [0, 0, 40], "jigRotation": false}}})");
    RunFrames(60);
    EXPECT_LT(glm::distance(object->LocalPosition(), Vec3(1, 4, 3)), 1e-3f);
    EXPECT_LT(glm::distance(object->LocalScale(), Vec3(1.95f, 2.05f, 1.95f)), 1e-3f);
    EXPECT_EQ(object->LocalRotation(), kNoRotation);
}

TEST_F(DecorMovers, ACycleShowsEachTemplateOnceEverFasterAndKeepsTheLast) {
    for (const char name : std::string_view("abcde"))
        ContentFiles::Override(fmt::format("templates/{}.json", name), "{}");
    // A sixteenth is exact in binary, so the times of change can be compared without a tolerance.
    constexpr float kStep = 1.0f / 16;
    // With factor 0.5 the waits are 10, 5, then 3, as 2.5 is below the minimum. Factor 2 does not
    // lengthen them beyond 10.
    const std::pair<float, std::vector<float>> cases[] = {{0.5f, {10, 15, 18, 21}}, {2, {10, 20, 30, 40}}};
    for (const auto& [factor, expectedChanges] : cases) {
        const auto turntable = Spawn(fmt::format(R"({{"components": {{"CycleGameObjects": {{"cycleTime": 10,
            "reduceTimePerCycle": {}, "minTimePerCycle": 3, "cycleList": ["@a", "@b", "@c", "@d", "@e"]}}}}}})",
                                                 factor));
        std::set<std::string> shown;
        std::vector<float> changes;
        for (int frame = 1; frame <= 1200; ++frame) {
            RunFrames(1, kStep);
            ASSERT_EQ(turntable->ChildCount(), 1);
            const bool isNew = shown.insert(turntable->Child(0).Name()).second;
            if (isNew && frame > 1) changes.push_back(static_cast<float>(frame) * kStep);
        }
        EXPECT_EQ(changes, expectedChanges);
    }
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

} // namespace
