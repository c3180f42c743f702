/*
 * Runs physics on small scenes written as JSON and checks what a force field, clay and a rope
 * bridge do to the bodies in them. The first two tests put a weightless ball of mass 2 on the
 * surface and compare its velocity after a set number of steps. The last one moves the end of a
 * spline and checks the planks again.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/scene/templates.h"
#include "foundation/editor_features.h"
#include "game/track/spline/spline.h"
#include "support/listeners.h"
#include "support/logged_errors.h"
#include "support/physics_rig.h"
#include "support/stage.h"
#include "vehicle/parts/player_part.h"
#include "vehicle/surfaces/force_field.h"

namespace Testing {
namespace {

class Surfaces : public testing::Test, public Stage {
protected:
    // With no gravity and no spin, a change in the ball's velocity comes from the surface under
    // test.
    static Ref<Rigidbody> Ball(Vec3 position) {
        const Ref<SceneObject> ball = Spawn(R"({"layer": "Part", "components": {
            "Rigidbody": {"mass": 2, "gravityScale": 0, "freezeRotation": true}, "SphereCollider": {}}})");
        ball->SetPosition(position);
        return ball->Get<Rigidbody>();
    }
};

TEST_F(Surfaces, ForceFieldPushesAgainstItsUpAxisAndReportsOnlyTheDriver) {
    std::vector<float> reports;
    Testing::Listeners listeners;
    listeners.Hear(Game::ForceField::ExternalForceEvent, [&](float force) { reports.push_back(force); });
    // The quarter turn about z points the zone's up axis along -x, so the push goes along +x.
    Spawn(R"({"layer": "Zone", "rotation": [0, 0, 90],
        "components": {"BoxCollider": {"size": 40, "isTrigger": true}, "ForceField": {"force": 10}}})");
    const Ref<Rigidbody> ball = Ball(Vec3(0));
    RunSteps(51);
    // A force of 10 on a mass of 2 adds 5 a second, and 51 steps come to about one second. The
    // tolerance leaves room for one step, worth 0.1.
    EXPECT_NEAR(ball->Velocity().x, 5, 0.11f);
    EXPECT_TRUE(reports.empty());

    ball->Owner().Add<Game::PlayerPart>([](Game::PlayerPart& driver) { driver.SetEnabled(false); });
    RunSteps(3);
    EXPECT_EQ(reports, std::vector<float>(3, 10));
}

TEST_F(Surfaces, ClayPullsBackUntilTheGapIsTooWide) {
    Spawn(R"({"position": [0, -0.5, 0], "components": {
        "BoxCollider": {"size": [2, 1, 2], "material": {"type": "PhysicMaterial", "dynamicFriction": 0, "frictionCombine": "Minimum"}},
        "Clay": {"clayForce": 2, "clayDistanceSeparate": 4}}})");
    const Ref<Rigidbody> ball = Ball({0, 0.5f, 0});
    ball->SetVelocity({20, 0, 0});
    RunSteps(20);
    const Vec3 released = ball->Velocity();
    // A pull of 2 * gap^2, the last one at a gap of about 4.4, takes some 60 of the ball's 400 joules.
    EXPECT_NEAR(released.x, 18.4f, 0.2f);
    RunSteps(20);
    // Exact equality shows that no pull at all is left after the release.
    EXPECT_EQ(ball->Velocity(), released);

    const Ref<Rigidbody> doomed = Ball({0, 0.5f, 0});
    RunSteps(2);
    doomed->Owner().DestroyNow();
    RunSteps(2);
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

TEST_F(Surfaces, BridgeIsRebuiltWhenItsSplineChanges) {
    const Ref<SceneObject> bridge = Spawn(R"({"base": "obstacles/rope_bridge", "children": {
        "Line": {"components": {"Spline": {"nodes": [[0, 0], [26, 0]]}}},
        "Planks": {"components": {"Bridge": {"segmentSpace": 1}}}}})");
    const Ref<SceneObject> planks = bridge->Find("Planks");
    RunFrames(2);
    // The planks are 2 units apart with one at either end: 26 / 2 + 1 = 14, and later 20 / 2 + 1 =
    // 11.
    EXPECT_EQ(planks->ChildCount(), 14);

    const Shared<Varbend::SplineNode> end = bridge->GetInChildren<Varbend::Spline>()->Nodes().back();
    end->SetDirection({25, 0, 0});
    end->SetPosition({20, 0, 0});
    RunFor(1);
    // An assert, because the loop below dereferences planks that it finds by name.
    ASSERT_EQ(planks->ChildCount(), 11);
    for (int index = 0; index <= 10; ++index) {
        const Ref<SceneObject> plank = planks->Find(fmt::format("{}segment", index));
        EXPECT_NEAR(plank->Position().x, 2 * index, 0.05f);
        EXPECT_EQ(plank->Get<Rigidbody>()->IsKinematic(), index == 0 || index == 10);
        EXPECT_EQ(bool(plank->Get<HingeJoint>()), index > 0);
    }
}

} // namespace
} // namespace Testing
