/*
 * Asks the physics world about rays, swept spheres, overlaps and closest points, and compares the
 * answers with plain geometry. No test runs a step: queries must see objects as they stand at the
 * moment of the call, whether just spawned, moved, rescaled or switched off. Layers and trigger
 * flags then decide which colliders may answer.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "support/physics_rig.h"
#include "support/stage.h"

namespace Testing {
namespace {

class Queries : public testing::Test, public Stage {};

TEST_F(Queries, RaysSeeMovesScalesAndSwitchesWithoutAStep) {
    const Ref<SceneObject> canvas = Spawn(R"({"scale": 0.01, "children": {"Part": {"scale": 100,
        "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}}}}})");
    const Ref<Collider> collider = canvas->GetInChildren<Collider>();
    // The part's world scale is 0.01 * 100 = 1, so its box reaches 0.5 from its centre. The ray
    // passes at a height of 0.7, above it even once the canvas has moved to x = 5.
    const Ray pick{{5, 0.7f, -10}, kForward};
    EXPECT_FALSE(Physics::Raycast(pick));
    canvas->SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics::Raycast(pick));
    // Now the box is 0.02 * 100 = 2 wide and reaches up to 1. Its near face lies at z = -1, which
    // is 9 from the start of the ray.
    canvas->SetLocalScale(Vec3(0.02f));

    const std::optional<RaycastHit> hit = Physics::Raycast(pick);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->distance, 9, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(pick, 8.9f));

    collider->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(pick));
    // A disabled collider still knows its bounds: 5 - 1 = 4.
    EXPECT_NEAR(collider->WorldBounds().min.x, 4, 1e-4f);
    collider->SetEnabled(true);
    collider->Owner().SetLayer(LayerIndex("IgnoreRaycast"));
    EXPECT_FALSE(Physics::Raycast(pick));
    collider->SetTrigger(true);
    EXPECT_FALSE(Physics::Raycast(pick, kInfinity, {}));
    // Mask and distance are those of the line above, so the miss there was due to the trigger
    // alone.
    EXPECT_TRUE(Physics::Raycast(pick, kInfinity, {}, Triggers::Include));
}

TEST_F(Queries, ARayFromAColliderFindsTheRoadBelowIt) {
    BuildRoad();
    const Ref<Collider> box =
        Spawn(R"({"position": [3.3, 7.1, 0], "components": {"BoxCollider": {}}})")->Get<Collider>();
    // One ray starts at the box's corner and one at its centre. Neither may report the box itself;
    // both must reach the road at height 0.
    for (const Vec3& start : {box->WorldBounds().min, box->WorldBounds().Center()}) {
        EXPECT_NEAR(Physics::Raycast({start, kDown}).value().distance, start.y, 1e-3f);
    }
}

TEST_F(Queries, SpheresSweepAndOverlap) {
    BuildRoad();
    const Ref<Collider> part =
        Spawn(R"({"layer": "Part", "position": [1, 1, 0], "components": {"BoxCollider": {}}})")->Get<Collider>();
    const LayerMask parts{1u << LayerIndex("Part")};
    // The box's top is at 1.5, so the sphere's centre stops at 4.5 after travelling 10 - 4.5 =
    // 5.5.
    EXPECT_NEAR(Physics::SphereCast({{1, 10, 0}, kDown}, 3, 100, parts).value().distance, 5.5f, 0.01f);
    // The box ends at x = 1.5 and the radius is 3, so the sweep touches it up to x = 4.5.
    EXPECT_TRUE(Physics::SphereCast({{4.4f, 10, 0}, kDown}, 3, 100, parts));
    EXPECT_FALSE(Physics::SphereCast({{4.6f, 10, 0}, kDown}, 3, 100, parts));

    EXPECT_EQ(Physics::OverlapSphere({1, 0.2f, 0}, 0.9f).size(), 2u); // one chunk, however many of its triangles
    EXPECT_EQ(Physics::OverlapSphere({1, 0.2f, 0}, 0.9f, parts), std::vector{part});
}

TEST_F(Queries, ClosestPointLiesOnTheSurfaceOrIsThePointInside) {
    const struct {
        const char* collider;
        // Scale 2 applies to shapes and offsets alike. The box reaches 1 from its centre, the
        // sphere has its centre at x = 2 and radius 1, and the capsule extends 2 along x.
        Vec3 point, closest;
    } cases[] = {
        {R"("BoxCollider": {})", {0.5f, 5, 0}, {0.5f, 1, 0}},
        {R"("BoxCollider": {})", {0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}},
        {R"("SphereCollider": {"center": [1, 0, 0]})", {2, -3, 0}, {2, -1, 0}},
        {R"("CapsuleCollider": {"direction": "X"})", {9, 0, 0}, {2, 0, 0}},
    };
    for (const auto& [collider, point, closest] : cases) {
        const Ref<SceneObject> object = Spawn(fmt::format(R"({{"scale": 2, "components": {{{}}}}})", collider));
        EXPECT_LT(glm::distance(object->Get<Collider>()->ClosestPoint(point), closest), 1e-3f) << collider;
    }
}

} // namespace
} // namespace Testing
