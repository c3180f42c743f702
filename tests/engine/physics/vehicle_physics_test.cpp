/*
 * Runs sliders and jointed vehicles over generated ground and checks speed, height, shape and
 * repeatability after a number of steps. A test builds its ground, spawns bodies, advances the
 * simulation with RunSteps and then reads positions and velocities. Scenarios repeated within one
 * test either destroy their bodies before the next round or start them apart. Two tests also act
 * from inside a step, through the callbacks of PhysicsProbe.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "support/logged_errors.h"
#include "support/physics_rig.h"
#include "support/stage.h"

namespace Testing {
namespace {

class VehiclePhysics : public testing::Test, public Stage {
protected:
    // Both branches give 0 at x = 0, so the road has no step there. At x = 37.7 the height is
    // about -4 - 3.8 = -7.8.
    static float Hills(float x) { return x < 0 ? 0 : 2 * (std::cos(x / 12) - 1) - x / 10; }

    // The JSON's own braces are doubled because fmt fills in the collider's name. Zero friction
    // combined by minimum leaves contacts frictionless whatever the ground's material says, so
    // lost speed points to the shape of the ground.
    static Ref<Rigidbody> SpawnSlider(std::string_view collider, Vec3 position, Vec3 velocity) {
        const Ref<SceneObject> slider = Spawn(fmt::format(R"({{"layer": "Part", "components": {{
            "Rigidbody": {{"lockToPlane": true}},
            "{}": {{"material": {{"type": "PhysicMaterial", "dynamicFriction": 0, "staticFriction": 0,
                                  "frictionCombine": "Minimum"}}}}}}}})",
                                                          collider));
        slider->SetPosition(position);
        slider->Get<Rigidbody>()->SetVelocity(velocity);
        return slider->Get<Rigidbody>();
    }
};

TEST_F(VehiclePhysics, LargeBlockKeepsItsShapeAfterADropAndOverHills) {
    BuildRoad({.height = Hills});
    TestVehicle vehicle(7, 5, {-15, 5.9f, 0});
    float worst = 0;
    // The limit of 1000 steps makes a stuck vehicle fail the first check below instead of looping
    // on. Distortion is sampled after each step, the landing included.
    for (int step = 0; step < 1000 && vehicle.Position().x < 300; ++step) {
        if (step == 75) vehicle.SetVelocity({15, 0, 0});
        RunSteps(1);
        worst = std::max(worst, vehicle.Distortion());
    }
    EXPECT_GE(vehicle.Position().x, 300);
    EXPECT_GT(vehicle.Position().y, Hills(vehicle.Position().x));
    EXPECT_EQ(vehicle.Position().z, 0);
    EXPECT_LT(worst, 0.01f);
}

TEST_F(VehiclePhysics, SeamsOfAChunkedRoadCostNoSpeed) {
    for (const bool isClosed : {false, true}) {
        const Ref<SceneObject> road = BuildRoad({.isClosed = isClosed});
        for (const char* collider : {"SphereCollider", "BoxCollider"}) {
            SCOPED_TRACE(fmt::format("{} on {} chunks", collider, isClosed ? "closed" : "open"));
            const Ref<Rigidbody> slider = SpawnSlider(collider, {0.37f, 0.5f, 0}, {30, 0, 0});
            RunSteps(500);
            EXPECT_GT(slider->Velocity().x, 29.7f);
            EXPECT_NEAR(slider->Position().y, 0.5f, 0.03f);
            slider->Owner().DestroyNow();
        }
        road->DestroyNow();
    }
}

TEST_F(VehiclePhysics, SeamsBetweenBoxesCostNoSpeed) {
    for (int block = 0; block < 80; ++block) {
        // Centre -1 and height 2 put the top at 0, and a spacing equal to the width makes the
        // boxes meet, at x = 2, 6, 10 and so on.
        Spawn(R"({"components": {"BoxCollider": {"size": [4, 2, 8]}}})")->SetPosition({4 * block, -1, 0});
    }
    const Ref<Rigidbody> wheel = SpawnSlider("SphereCollider", {0.37f, 0.5f, 0}, {30, 0, 0});
    RunSteps(500);
    EXPECT_GT(wheel->Velocity().x, 29.7f);
}

// The raised road begins at x = 5, its surface only 0.05 below the wheel's centre, so the wheel
// meets its end almost head on.
TEST_F(VehiclePhysics, TheEndOfARoadIsStillAnEdge) {
    BuildRoad({.start = 5, .chunks = 2, .height = [](float) { return 0.45f; }});
    BuildRoad({.chunks = 15});
    const Ref<Rigidbody> wheel = SpawnSlider("SphereCollider", {0, 0.5f, 0}, {5, 0, 0});
    RunSteps(100);
    EXPECT_LT(wheel->Position().x, 5);
}

TEST_F(VehiclePhysics, NothingTunnelsAtTopSpeed) {
    BuildRoad();
    for (int phase = 0; phase < 20; ++phase) {
        // At 0.02 s a step, which the braking test below reckons with, a body falls about 0.9 a
        // step. Twenty phases of 0.045 spread the starts over that same 0.9, so bodies reach the
        // road at different points within a step.
        const Vec3 start(3 * phase, 3 + 0.045f * phase, 0);
        const Ref<Rigidbody> body = SpawnSlider(phase % 2 ? "SphereCollider" : "BoxCollider", start, {0, -45, 0});
        RunSteps(15);
        EXPECT_GT(body->Position().y, 0.4f) << phase;
    }
}

TEST_F(VehiclePhysics, BrakingAtTheContactPointSlowsByThatForce) {
    BuildRoad({.chunks = 1, .chunkLength = 400});
    TestVehicle vehicle(4, 2, {0, 0.88f, 0});
    constexpr float kMass = 22, kBrake = 55;
    for (const Ref<Rigidbody>& wheel : {vehicle.bodies[0], vehicle.bodies[3]}) {
        wheel->Owner().Add<PhysicsProbe>()->whileTouching = [wheel](const Collision& collision) {
            wheel->AddForceAtPosition(-kRight * kBrake, collision.contacts[0].point);
        };
    }
    RunSteps(20);
    vehicle.SetVelocity({30, 0, 0});
    RunSteps(100);
    // Two wheels push with 55 each on a mass of 22, which is a deceleration of 5. The 100 steps
    // count as 2 s, so 30 drops to 20.
    EXPECT_NEAR(vehicle.Velocity().x, 30 - 2 * (2 * kBrake / kMass), 0.2f);
}

TEST_F(VehiclePhysics, TwoRunsOfACrashAgreeBitForBit) {
    const auto crash = [] {
        const Ref<SceneObject> road = BuildRoad({.height = Hills});
        TestVehicle vehicle(5, 3, {-15, 3, 0}, 3000);
        vehicle.SetVelocity({30, 0, 0});
        Spawn(R"({"position": [20, -3, 0], "components": {"BoxCollider": {"size": 4}}})")->SetParent(road);
        RunSteps(200);
        // Without a broken joint, two equal runs would say nothing about crashes.
        EXPECT_GT(vehicle.BrokenJoints(), 0);
        std::vector<Vec3> positions;
        for (const Ref<Rigidbody>& body : vehicle.bodies) positions.push_back(body->Position());
        road->DestroyNow();
        vehicle.root->DestroyNow();
        return positions;
    };
    const std::vector<Vec3> first = crash();
    EXPECT_EQ(crash(), first);
}

TEST_F(VehiclePhysics, AnythingMayBeBrokenOrDestroyedFromInsideACallback) {
    BuildRoad({.height = Hills});
    Spawn(
        R"({"layer": "Zone", "position": [10, 0, 0], "components": {"BoxCollider": {"size": 12, "isTrigger": true}}})");
    std::minstd_rand random(7);
    int meddled = 0;
    for (int ride = 0; ride < 12; ++ride) {
        TestVehicle vehicle(4, 3, {-10, 2, 0}, 1500);
        vehicle.SetVelocity({20, -5, 0});
        const std::vector<Ref<SceneObject>> cells = vehicle.root->Children();
        // Acts on about one call in eight. Cells may already be gone or stripped of components,
        // hence the checks before a component is picked. A cell is not moved under its own
        // descendant, which would close a loop of parents, but goes to the root instead.
        const auto meddle = [&] {
            const Ref<SceneObject> cell = cells[random() % cells.size()], other = cells[random() % cells.size()];
            if (!cell || cell->Components().empty() || random() % 8 != 0) return;
            Component& component = *cell->Components()[random() % cell->Components().size()];
            ++meddled;
            switch (random() % 7) {
                case 0: return cell->DestroyNow();
                case 1: return cell->SetActive(!cell->IsActiveSelf());
                case 2: return component.Destroy();
                case 3: return component.DestroyNow();
                case 4: return component.SetEnabled(!component.IsEnabled());
                case 5: return cell->SetLocalScale(Vec3(0.8f));
                default: return cell->SetParent(other && !other->IsWithin(*cell) ? other : vehicle.root);
            }
        };
        // The callback refers to this ride's locals, so the probes must be destroyed before the
        // ride ends.
        for (const Ref<SceneObject>& cell : cells) cell->Add<PhysicsProbe>()->onAnything = meddle;
        RunSteps(100);
        for (const Ref<Rigidbody>& body : vehicle.bodies) EXPECT_LT(body ? glm::length(body->Velocity()) : 0, 200);
        vehicle.root->DestroyNow();
    }
    EXPECT_GT(meddled, 100);
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

} // namespace
} // namespace Testing
