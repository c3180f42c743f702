#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "game/flow/car.h"
#include "game/flow/game_manager.h"
#include "support/workshop.h"
#include "vehicle/parts/part_interfaces.h"
#include "vehicle/parts/player_part.h"

namespace Game {
namespace {

using Testing::Workshop;

/// Writes down the throttle that it is handed in each frame.
class Throttle : public Component, public IRPMHandler {
public:
    void Fire(float amount, bool hold) override { handed.emplace_back(amount, hold); }

    std::vector<std::pair<float, bool>> handed;
};

/// The bottom of the vehicle's colliders.
float Bottom() {
    float bottom = kInfinity;
    for (const Ref<Collider>& collider : Car::Instance->Owner().GetAllInChildren<Collider>()) {
        bottom = std::min(bottom, collider->WorldBounds().min.y);
    }
    return bottom;
}

struct VehicleRoot : testing::Test, Workshop {
    VehicleRoot() : Workshop({". . .", "wheel_0 Driver wheel_0", ". . ."}) {
        Types::Add<Throttle>();
        Open();
        throttle = SceneObject::Create("Throttle", &Car::Instance->Owner())->Add<Throttle>();
    }
    void TearDown() override { EXPECT_EQ(State().errors, 0); }

    Ref<Throttle> throttle;
};

// The follow point keeps its offset from the driver in the world's axes, so that a driver that turns over does not
// swing the camera off the vehicle.
TEST_F(VehicleRoot, SetsTheVehicleOnTheGroundAndHangsTheFollowPointOnTheDriver) {
    const float height = Car::Instance->Owner().Position().y;
    Ride();
    const float road = Bottom();
    EXPECT_LT(Car::Instance->Owner().Position().y, height);
    Wait(0.5f);
    EXPECT_NEAR(Bottom(), road, 0.05f) << "it neither fell nor was pushed up";

    ASSERT_TRUE(Car::Follow);
    EXPECT_EQ(Car::Follow->Name(), "FollowCar");
    EXPECT_EQ(Car::Follow->Parent(), PlayerPart::Instance->Follow);

    SceneObject& hanger = *PlayerPart::Instance->Follow;
    const Vec3 offset = Car::Follow->Position() - hanger.Position();
    ASSERT_GT(glm::length(offset), 0.05f);
    hanger.SetRotation(Euler({0, 0, 90}) * hanger.Rotation());
    Step();
    EXPECT_LT(glm::distance(Car::Follow->Position() - hanger.Position(), offset), 1e-4f);
}

TEST_F(VehicleRoot, DropsAsFarAsItMayWithNothingBelow) {
    const float height = Car::Instance->Owner().Position().y;
    GameManager::Instance->UI_Start();
    EXPECT_FLOAT_EQ(Car::Instance->Owner().Position().y, height - 11.5f);
}

TEST_F(VehicleRoot, EasesTheThrottleTowardTheHoldAndBack) {
    Step(3);
    EXPECT_TRUE(throttle->handed.empty()) << "it is idle before the ride";
    Ride();
    Press();
    Step(2);
    Release();
    Step(2);

    // The car's template eases by 5 a second: each frame of 1/60 s goes a twelfth of the way.
    ASSERT_GT(std::ranges::count(throttle->handed, true, &std::pair<float, bool>::second), 1);
    ASSERT_GT(std::ranges::count(throttle->handed, false, &std::pair<float, bool>::second), 1);
    float control = 0;
    for (const auto& [amount, hold] : throttle->handed) {
        control += ((hold ? 1.0f : 0.0f) - control) / 12;
        EXPECT_NEAR(amount, control, 1e-5f);
    }
    EXPECT_LT(throttle->handed.back().first, throttle->handed[throttle->handed.size() - 3].first) << "it eases back";
}

} // namespace
} // namespace Game
