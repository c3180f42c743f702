/*
 * Moves rigid bodies through known situations and compares speeds, impulses, message counts and
 * resting places with results worked out by hand. Cube makes the usual test body, while
 * PhysicsProbe records what a body or collider is told about hits and overlaps. RunSteps advances
 * the physics alone by steps of 0.02 s, whereas RunFrames and RunFor go through whole frames,
 * which the interpolation needs. Gravity is 20 and the default mass 1 throughout.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "support/physics_rig.h"
#include "support/stage.h"

namespace Testing {
namespace {

class Bodies : public testing::Test, public Stage {
protected:
    // The cube is a unit box, so its faces lie 0.5 from the given position.
    static Ref<Rigidbody> Cube(Vec3 position, const BodySettings& settings = {}) {
        const Ref<SceneObject> cube = Spawn(R"({"layer": "Part", "components": {"Rigidbody": {}, "BoxCollider": {}}})");
        cube->SetPosition(position);
        cube->Get<Rigidbody>()->Configure(settings);
        return cube->Get<Rigidbody>();
    }
};

TEST_F(Bodies, ForcesActForOneStep) {
    const Ref<Rigidbody> pushed = Cube({0, 0, 0}, {.mass = 2, .gravityScale = 0});
    const Ref<Rigidbody> twisted = Cube({0, 0, 5}, {.angularDrag = 0, .gravityScale = 0});
    const Ref<Rigidbody> blasted = Cube({3, 0, 10}, {.gravityScale = 0});
    // 100 N on 2 kg for one step of 0.02 s give a speed of 1. Three steps follow, so a force that
    // stayed on would show as 3.
    pushed->AddForce({100, 0, 0});
    // The arm of 0.5 makes a torque of 5. A unit cube of mass 1 has an inertia of 1/6, so one step
    // gives 5 * 0.02 * 6 = 0.6.
    twisted->AddForceAtPosition({0, 10, 0}, {0.5f, 0, 5});
    // The force fades linearly with distance: at 3 of 4 units a quarter of 200 is left, and 50 *
    // 0.02 = 1.
    blasted->AddExplosionForce(200, {0, 0, 10}, 4);
    RunSteps(3);
    EXPECT_NEAR(pushed->Velocity().x, 1, 1e-4f);
    EXPECT_NEAR(twisted->AngularVelocity().z, 0.6f, 1e-3f);
    EXPECT_NEAR(blasted->Velocity().x, 1, 1e-4f);
}

TEST_F(Bodies, LiftAndDragSettleAtATerminalSpeed) {
    const Ref<Rigidbody> balloon = Cube({0, 0, 0}, {.drag = 4, .constantForce = {0, 60, 0}});
    RunSteps(150);
    // A lift of 60 less a weight of 20 leaves 40, which the drag of 4 balances at a speed of 10.
    EXPECT_NEAR(balloon->Velocity().y, 10, 0.3f);
}

TEST_F(Bodies, AnImpactIsReportedWholeToBothSidesWheneverInTheStepItFalls) {
    const Ref<SceneObject> wall =
        Spawn(R"({"position": [3, 0, 0], "components": {"BoxCollider": {"size": [1, 9, 9]}}})");
    const Ref<PhysicsProbe> struck = wall->Add<PhysicsProbe>();
    // The body covers 0.2 in a step, so twenty offsets of 0.01 place the impact throughout a step.
    // Phases 20 to 39 repeat this with a sphere.
    for (int phase = 0; phase < 40; ++phase) {
        SCOPED_TRACE(phase);
        const Ref<Rigidbody> body = Cube({0.01f * phase, 0, 0}, {.gravityScale = 0});
        if (phase >= 20) {
            body->Owner().Get<Collider>()->DestroyNow();
            body->Owner().Add<SphereCollider>();
        }
        const Ref<PhysicsProbe> probe = body->Owner().Add<PhysicsProbe>();
        body->SetVelocity({10, 0, 0});
        RunSteps(20);
        ASSERT_EQ(probe->hits.size(), 1u);
        // Stopping mass 1 at speed 10 takes an impulse of 10, and a rebound adds to it. The range
        // from 9.98 to 12.5 admits no impact of which only a part is reported.
        EXPECT_NEAR(probe->hits[0].impulse.x, -11.24f, 1.26f);
        EXPECT_NEAR(probe->hits[0].contact.normal.x, -1, 1e-3f);
        EXPECT_NEAR(probe->hits[0].contact.point.x, 2.5f, 0.06f);
        // The wall outlives the bodies and collects a hit from each phase, so the matching one is
        // its last.
        EXPECT_EQ(struck->hits.back().impulse, -probe->hits[0].impulse);
        body->Owner().DestroyNow();
    }
}

TEST_F(Bodies, MaterialsCombineByTheLaterMode) {
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 9],
        "material": {"type": "PhysicMaterial", "dynamicFriction": 0.2, "frictionCombine": "Minimum"}}}})");
    const Ref<Rigidbody> sledge = Cube({0, 0.5f, 0});
    sledge->SetVelocity({10, 0, 0});
    const Ref<Rigidbody> ball = Spawn(R"({"position": [0, 5.5, 3], "components": {"Rigidbody": {}, "SphereCollider": {
        "material": {"type": "PhysicMaterial", "bounciness": 0.8, "bounceCombine": "Maximum"}}}})")
                                    ->Get<Rigidbody>();
    RunSteps(50);
    // The ground's Minimum decides, so its friction of 0.2 applies whatever the cube's own: 0.2 *
    // 20 slows it by 4 within the second.
    EXPECT_NEAR(sledge->Velocity().x, 10 - 0.2f * 20, 0.2f);
    // The ball falls 5 units, lands at about 14 and leaves at about 11 with a bounciness of 0.8.
    // Gravity takes some 6 of that before the second is over.
    EXPECT_GT(ball->Velocity().y, 4);
}

TEST_F(Bodies, TriggersCountEachColliderInAndOutOnTheLayersTheyMeet) {
    const Ref<PhysicsProbe> zone =
        Spawn(R"({"layer": "Zone", "components": {"BoxCollider": {"size": 4, "isTrigger": true}}})")
            ->Add<PhysicsProbe>();
    const Ref<Rigidbody> passing = Cube({-5, 0, 0}, {.gravityScale = 0});
    const Ref<PhysicsProbe> passenger = passing->Owner().Add<PhysicsProbe>();
    passing->SetVelocity({10, 0, 0});
    // This cube lies inside the zone from the start, but on a layer that does not meet it;
    // otherwise the zone would count a second entry.
    Cube({0, 0, 1.5f}, {.gravityScale = 0})->Owner().SetLayer(LayerIndex("Decor"));
    RunSteps(50);
    for (const Ref<PhysicsProbe>& probe : {zone, passenger}) {
        EXPECT_EQ(probe->enters, 1);
        // The two touch while their centres are within 2 + 0.5 of each other. That is 5 units at
        // 0.2 a step, or 25 steps.
        EXPECT_NEAR(probe->overlaps, 25, 1);
        EXPECT_EQ(probe->exits, 1);
    }
    EXPECT_EQ(passing->Velocity().x, 10);

    const Ref<Rigidbody> parked = Cube({0, 0, 0}, {.isKinematic = true});
    RunSteps(2);
    // Rescaling a collider inside the zone must not count as leaving and entering again, while
    // destroying it must count as leaving, without waiting for a step.
    parked->Owner().SetLocalScale(Vec3(2));
    RunSteps(2);
    parked->Owner().DestroyNow();
    EXPECT_EQ(zone->enters, 2);
    EXPECT_EQ(zone->exits, 2);
}

TEST_F(Bodies, ChildCollidersFormTheBodyAndTurnStaticWithoutIt) {
    BuildRoad();
    const Ref<SceneObject> table =
        Spawn(R"({"position": [0, 4, 0], "scale": 2, "components": {"Rigidbody": {}}, "children": {
        "Left": {"position": [-1, -1, 0], "components": {"BoxCollider": {}}},
        "Right": {"position": [1, -1, 0], "components": {"BoxCollider": {}}}}})");
    const Ref<PhysicsProbe> probe = table->Add<PhysicsProbe>();
    RunSteps(75);
    // At scale 2 the boxes have their centres two below the table and reach one further down, so
    // the table rests at 3.
    EXPECT_NEAR(table->Position().y, 3, 0.02f);
    EXPECT_GT(probe->stays, 0);

    table->Get<Rigidbody>()->DestroyNow();
    // Without the parent's body the colliders stay in the world but belong to none.
    EXPECT_FALSE(table->GetInChildren<Collider>()->Body());
    const Ref<Rigidbody> cube = Cube({2, 4, 0});
    RunSteps(75);
    // The right box now has its centre at height 1 and its top at 2, so the cube comes to rest at
    // 2.5.
    EXPECT_NEAR(cube->Position().y, 2.5f, 0.02f);
}

TEST_F(Bodies, DebrisStartsAtItsCarriersSpeedAndThenGoesItsOwnWay) {
    const Ref<SceneObject> carrier = Spawn(R"({"components": {"Rigidbody": {"gravityScale": 0, "interpolate": true}},
        "children": {"Chip": {"active": false, "components": {"Rigidbody": {"gravityScale": 0, "startVelocity": [0, 2, 0]}}}}})");
    carrier->Get<Rigidbody>()->SetVelocity({10, 0, 0});
    // Activation is the moment at which the chip takes over the carrier's speed, adding its own
    // start velocity: (10, 0, 0) + (0, 2, 0).
    carrier->Find("Chip")->SetActive(true);
    // What the carrier does afterwards must not drag its child along, neither by moving back nor
    // by turning.
    carrier->Get<Rigidbody>()->SetVelocity({-10, 0, 0});
    carrier->Get<Rigidbody>()->SetAngularVelocity({0, 0, 3});
    RunFor(1);
    EXPECT_LT(glm::distance(carrier->Find("Chip")->Position(), Vec3(10, 2, 0)), 0.25f);
}

TEST_F(Bodies, InterpolatedObjectsMoveEvenlyAtAnyFrameRate) {
    const Ref<Rigidbody> body = Cube({0, 0, 0}, {.gravityScale = 0});
    body->interpolate = true;
    body->SetVelocity({6, 0, 0});
    // The first frames let the interpolation gather poses to work between.
    RunFrames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body->Owner().Position().x;
        RunFrames(1);
        // Whatever number of steps falls into a frame, the object must advance by its speed times
        // the frame's length.
        EXPECT_NEAR(body->Owner().Position().x - before, 6 * kFrame, 1e-4f);
    }
}

TEST_F(Bodies, KinematicBodiesPushWhatTheyMeetUnlessSynchronised) {
    const Ref<Rigidbody> ram = Cube({0, 0, 0}, {.isKinematic = true});
    const Ref<Rigidbody> ball = Cube({1.5f, 0, 0}, {.gravityScale = 0});
    ram->Owner().SetPosition({3, 0, 0});
    // Synchronising makes this a jump rather than a motion: the ram lands beyond the ball without
    // striking it on the way.
    Physics::SyncTransforms();
    RunSteps(2);
    EXPECT_EQ(ball->Velocity(), Vec3(0));

    for (int step = 0; step < 10; ++step) {
        const Vec3 next = ram->Position() - kRight * 0.2f;
        // Either way of moving a kinematic body counts as motion between steps. Ten moves of 0.2
        // lead from 3 to 1, at a speed of 0.2 / 0.02 = 10.
        step % 2 ? ram->MovePosition(next) : ram->Owner().SetPosition(next);
        RunSteps(1);
    }
    EXPECT_NEAR(ram->Owner().Position().x, 1, 1e-4f);
    // The ball must leave at about the ram's speed or slightly faster.
    EXPECT_NEAR(ball->Velocity().x, -11, 1.1f);
}

} // namespace
} // namespace Testing
