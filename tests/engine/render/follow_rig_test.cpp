#include "engine/render/follow_rig.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/stage.h"

namespace {

using namespace Engine;

TEST(FollowRig, SwingsToItsTargetThenTrailsItAndStaysWhenItIsGone) {
    const Testing::Stage stage;
    const auto eye = stage.Spawn(R"({"position": [0, 0, -20], "components": {
        "Camera": {"fieldOfView": 40}, "FollowRig": {"damping": [0, 0.5, 0], "blendTime": 1}}})");
    const auto target = stage.Spawn("{}");
    eye->Get<FollowRig>()->SetFollow(target);
    eye->Get<FollowRig>()->followOffset = {-10, 0, 0};
    eye->Get<Camera>()->fieldOfView = 60;
    eye->SetRotation(Euler({0, 90, 0}));

    stage.RunFrames(30);
    EXPECT_LT(glm::distance(eye->Position(), Vec3(-5, 0, -10)), 0.01f);
    EXPECT_NEAR(EulerAngles(eye->Rotation()).y, 45, 0.1f);
    stage.RunFrames(40);
    EXPECT_FLOAT_EQ(eye->Get<Camera>()->fieldOfView, 60);
    EXPECT_NEAR(EulerAngles(eye->Rotation()).y, 90, 0.01f);

    target->SetPosition({100, 10, 0});
    stage.RunFrames(30);
    const Vec3 trailing(90, 10 * (1 - std::exp(-1.0f)), 0);
    EXPECT_LT(glm::distance(eye->Position(), trailing), 0.01f);

    target->DestroyNow();
    stage.RunFrames(30);
    EXPECT_LT(glm::distance(eye->Position(), trailing), 0.01f);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
