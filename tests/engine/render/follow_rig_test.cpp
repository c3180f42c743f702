#include "engine/render/follow_rig.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "support/logged_errors.h"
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
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

/// A camera that trails nothing, 10 behind and 2 above its target, looking along +x. `more` adds fields to its rig.
Ref<SceneObject> Eye(const Testing::Stage& stage, Ref<SceneObject> target, std::string_view more = "") {
    const auto eye = stage.Spawn(fmt::format(R"({{"components": {{"Camera": {{}}, "FollowRig": {{{}
        "keepOut": ["Default"], "clearance": 0.5, "recoverTime": 0.1, "frameMin": [0.2, 0.2], "frameMax": [0.8, 0.8]}}}}}})",
                                             more));
    eye->Get<FollowRig>()->SetFollow(target);
    eye->Get<FollowRig>()->followOffset = {-10, 2, 0};
    eye->SetRotation(Euler({0, 90, 0}));
    return eye;
}

// Where nothing is in the way the rig holds its offset and the rotation it is given; a wall where it would stand draws
// it in towards the target, it eases back out once the wall is gone, a floor lifts it, and a target that drops away is
// kept in the frame by turning the camera, not by moving it.
TEST(FollowRig, KeepsOutOfTheWorldAndKeepsItsTargetInFrame) {
    const Testing::Stage stage;
    const auto target = stage.Spawn("{}");
    const auto eye = Eye(stage, target);
    const Quat given = Euler({0, 90, 0});
    stage.RunFrames(2);
    EXPECT_LT(glm::distance(eye->Position(), Vec3(-10, 2, 0)), 1e-4f);
    EXPECT_LT(Angle(eye->Rotation() * kForward, given * kForward), 1e-3f);

    const auto wall =
        stage.Spawn(R"({"position": [-10, 2, 0], "scale": [1, 4, 4], "components": {"BoxCollider": {}}})");
    stage.RunFrames(1);
    EXPECT_NEAR(eye->Position().x, -9.5f + 0.5f, 0.05f) << "in front of the wall, by the clearance";
    EXPECT_TRUE(Physics::OverlapSphere(eye->Position(), 0.49f).empty());
    wall->DestroyNow();
    stage.RunFrames(3);
    const float easing = eye->Position().x;
    EXPECT_GT(easing, -10) << "no jump back";
    stage.RunFor(1);
    EXPECT_LT(eye->Position().x, easing);
    EXPECT_NEAR(eye->Position().x, -10, 1e-3f);

    eye->Get<FollowRig>()->SetFloor([](Vec3 point) { return point.x < -5 ? 6.0f : -kInfinity; });
    stage.RunFrames(1);
    EXPECT_NEAR(eye->Position().y, 6.5f, 1e-4f);

    target->SetPosition({0, -20, 0});
    stage.RunFrames(1);
    EXPECT_NEAR(eye->Position().y, 6.5f, 1e-4f) << "a target that drops away is watched from the floor";
    const Ref<Camera> camera = eye->Get<Camera>();
    const Vec3 seen = camera->WorldToScreenPoint(target->Position());
    const Vec2 size = camera->PixelSize();
    EXPECT_NEAR(seen.y / size.y, 0.2f, 0.01f);
    EXPECT_NEAR(seen.x / size.x, 0.5f, 0.01f);
    EXPECT_NEAR(EulerAngles(eye->Rotation()).z, 0, 1e-3f) << "never rolled";

    target->SetPosition({0, 0, 0});
    eye->Get<FollowRig>()->SetFloor({});
    stage.RunFrames(1);
    EXPECT_LT(Angle(eye->Rotation() * kForward, given * kForward), 1e-3f);
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

// A wall that hides the target lifts the camera as little as lets it see over it, and it comes down once the wall is
// gone; a loose body where the camera stands, as flying debris, neither draws it in nor lifts it.
TEST(FollowRig, RisesToSeeOverAWallButLetsDebrisBy) {
    const Testing::Stage stage;
    const auto target = stage.Spawn("{}");
    const auto eye = Eye(stage, target, R"("sightLift": 8, "liftTime": 0.1,)");
    stage.RunFrames(2);
    EXPECT_LT(glm::distance(eye->Position(), Vec3(-10, 2, 0)), 1e-4f);

    const auto wall = stage.Spawn(R"({"position": [-5, 1, 0], "scale": [1, 3, 4], "components": {"BoxCollider": {}}})");
    stage.RunFrames(1);
    EXPECT_GT(eye->Position().y, 2) << "sets off upwards at once";
    EXPECT_LT(eye->Position().y, 3) << "without a jump";
    stage.RunFor(1);
    EXPECT_NEAR(eye->Position().y, 6, 1e-3f) << "the lowest of the heights tried that sees over the wall";
    EXPECT_NEAR(eye->Position().x, -10, 1e-4f);
    wall->DestroyNow();
    stage.RunFor(1);
    EXPECT_NEAR(eye->Position().y, 2, 1e-3f);

    stage.Spawn(R"({"position": [-10, 2, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}})");
    stage.RunFrames(1);
    EXPECT_NEAR(eye->Position().x, -10, 1e-4f);
    EXPECT_NEAR(eye->Position().y, 2, 1e-3f);
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

} // namespace
