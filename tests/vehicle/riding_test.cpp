/*
 * Rides whole vehicles and checks speed, brakes, landings, wheel sounds and treads. Most tests use
 * the same small cart, built for a merge level, and set it moving either by holding the button or
 * by throwing it at an exact speed. Releasing the button applies the brakes, so braking tests
 * leave it up and driving tests hold it. Sounds and tread links are read from the scene and from
 * the render requests, which have to be cleared between two readings.
 */
#include <gtest/gtest.h>

#include "economy/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/flow/car.h"
#include "support/stage.h"
#include "support/workshop.h"
#include "vehicle/parts/player_part.h"
#include "vehicle/wheels/custom_wheel.h"

namespace Game {
namespace {

using Testing::Stage;
using Testing::Workshop;

/// The first level's vehicle with parts of one merge level.
Workshop::Picture Cart(int level) {
    // The level picks the propeller and both wheels alike. In this picture the driver sits on (1,
    // 0) and the front wheel on (1, -1).
    return {". . . . .", fmt::format("propeller_{} Star Wood Driver .", level),
            fmt::format(". wheel_{0} . wheel_{0} .", level)};
}

float Speed() {
    return PlayerPart::Instance->MainBody()->Velocity().x;
}

class CartOfLevel : public testing::TestWithParam<int> {};

TEST_P(CartOfLevel, ReachesItsSpeedAndStopsWithoutFlipping) {
    // Indexed by the level, so it needs an entry for each value of the range below, 0 to 5.
    constexpr float kTopSpeeds[] = {16.5f, 21, 26, 31, 35.5f, 40};
    Workshop shop(Cart(GetParam()));
    shop.Open();
    shop.Ride();
    // Goes frame by frame, so that a cart that tips over and rights itself again still fails. The
    // assertion leaves only this function; the test itself goes on.
    const auto run = [&](int seconds) {
        for (int frame = 0; frame < seconds * Workshop::kFramesPerSecond; ++frame) {
            shop.Step();
            ASSERT_GT(PlayerPart::Instance->Owner().Up().y, 0.95f);
        }
    };

    shop.Press();
    run(5);
    EXPECT_NEAR(Speed(), kTopSpeeds[GetParam()], 1.5f);
    shop.Release();
    run(4);
    EXPECT_NEAR(Speed(), 0, 0.1f);
    EXPECT_EQ(Part::PartCount, 1);
    EXPECT_EQ(shop.State().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Riding, CartOfLevel, testing::Range(0, 6));

TEST(Riding, SurfacesScaleTheBrakeAndAddTheirOwnDrag) {
    Workshop shop(Cart(0));
    shop.Open();
    shop.Ride();
    shop.Wait(1);
    const Ref<CustomWheel> wheel = Workshop::At(1, -1)->Owner().GetInChildren<CustomWheel>();
    const float full = Workshop::At(1, -1).As<IBreakForceProvider>()->BreakWheelForce();
    // The wheel works out its brake from the current speed, so a few physics steps must pass after
    // the throw.
    const auto brakeAt = [&](float speed) {
        Workshop::Throw(kRight * speed);
        Testing::RunSteps(3);
        return wheel->BrakeForce();
    };
    const auto addSurface = [](float coupling, float braking) {
        return Stage::Spawn(
            fmt::format(R"({{"layer": "Zone", "components": {{"BoxCollider": {{"isTrigger": true, "size": 500}},
            "SurfaceBehaviour": {{"coupling": {}, "braking": {}}}}}}})",
                        coupling, braking));
    };

    EXPECT_NEAR(brakeAt(10), full, 0.1f);
    EXPECT_TRUE(wheel->Owner().GetInChildren<ParticleSystem>()->IsPlaying());
    // Near standstill the wheel brakes with less than half its force and raises no dust.
    EXPECT_LT(brakeAt(0.5f), full / 2);
    EXPECT_FALSE(wheel->Owner().GetInChildren<ParticleSystem>()->IsPlaying());

    const Ref<SceneObject> ice = addSurface(0.1f, 0);
    addSurface(0.5f, 4);
    // Two surfaces overlap here and their couplings are averaged: (0.1 + 0.5) / 2 = 0.3. Without
    // the ice, 0.5 is left.
    EXPECT_NEAR(brakeAt(10), full * 0.3f, 0.1f);
    ice->Destroy();
    EXPECT_NEAR(brakeAt(10), full * 0.5f, 0.1f);

    shop.Press();
    shop.Wait(4);
    // With the button held the wheel does not brake, yet the surface still slows the cart: it
    // reaches about 7.5 instead of the 16.5 of this level on a plain road.
    EXPECT_EQ(wheel->BrakeForce(), 0);
    EXPECT_NEAR(Speed(), 7.5f, 1) << "where the drag on two wheels matches the propeller";
}

TEST(Riding, AWheelThumpsOnTheRoadAsHardAsItLands) {
    Workshop shop(Cart(0));
    shop.Open();
    SoundManager::Instance->MinImpulse = 8;
    SoundManager::Instance->MaxImpulse = 60;
    const Ref<SceneObject> road = Stage::Spawn(R"({"tag": "Road", "components": {"BoxCollider": {}}})");
    const Ref<SceneObject> fence = Stage::Spawn(R"({"components": {"BoxCollider": {}}})");
    const Ref<CustomWheel> wheel = Workshop::At(1, -1)->Owner().GetInChildren<CustomWheel>();
    const auto landOn = [&](const Ref<SceneObject>& ground, float impulse) {
        wheel.As<ICollisionListener>()->OnCollisionEnter({*ground->Get<Collider>(), kUp * impulse, {}});
        const Ref<SceneObject> thump = Scenes::Find("One time sound");
        const float volume = thump ? thump->Get<AudioSource>()->Volume() : 0;
        // Removed so that the next landing cannot find this sound. The frame lets the removal take
        // effect.
        if (thump) thump->Destroy();
        Stage::RunFrames();
        return volume;
    };

    EXPECT_EQ(landOn(road, 8), 0);
    // The volume grows from the minimum: (20 - 8) / 60 = 0.2. It stops at 0.5, which is all that
    // an impulse of 200 gets, and ground without the road tag makes no sound.
    EXPECT_FLOAT_EQ(landOn(road, 20), 0.2f);
    EXPECT_FLOAT_EQ(landOn(road, 200), 0.5f);
    EXPECT_EQ(landOn(fence, 200), 0);
}

TEST(Riding, HarderLandingsLoseTheCargoAndThenTheDriver) {
    Workshop shop({". . Star . .", "propeller_1 Wood Wood Driver .", ". wheel_1 . wheel_1 ."});
    shop.Open();
    // At 12 the star stays on. At 26 it is lost but the driver lives, as long as the cart lands on
    // its wheels. Turned nose down by 80 degrees, the same speed costs the driver too.
    const struct {
        float speed, pitch;
        int stars;
        bool driverLives;
    } landings[] = {{12, 0, 1, true}, {26, 0, 0, true}, {26, -80, 0, false}};
    for (const auto& landing : landings) {
        SCOPED_TRACE(&landing - landings);
        shop.Ride();
        SceneObject& car = Car::Instance->Owner();
        car.SetRotation(Euler({0, 0, landing.pitch}));
        // Lifted by one unit, so that the turned cart has room above the road.
        car.SetPosition(car.Position() + kUp);
        Workshop::Throw(kDown * landing.speed);
        shop.Wait(0.8f);
        EXPECT_EQ(Part::PartCount, landing.stars);
        EXPECT_EQ(PlayerPart::Instance->IsEnabled(), landing.driverLives);
        // Each landing damages the vehicle, so the next one needs it whole again.
        shop.Restart();
    }
    EXPECT_EQ(shop.State().errors, 0);
}

TEST(Riding, TreadsStandStillOnTheGround) {
    Workshop shop(Cart(4));
    shop.Open();
    shop.Ride();
    shop.Wait(1);
    const auto links = [] {
        // Old requests are dropped first, so the front one belongs to the frame that runs now.
        Graphics::Requests().clear();
        Stage::RunFrames();
        return Graphics::Requests().front().matrices;
    };
    Workshop::Throw(kRight * 2.0f);
    shop.Step(2);
    const std::vector<Mat4> before = links();
    const std::vector<Mat4> after = links();

    ASSERT_EQ(before.size(), 14);
    const auto height = [](const Mat4& link) { return link[3].y; };
    const auto lowest = std::ranges::min_element(before, {}, height) - before.begin();
    const auto highest = std::ranges::max_element(before, {}, height) - before.begin();
    // The same links are compared by index in two successive frames. The one on the ground stays
    // in place while the one on top runs forward.
    EXPECT_NEAR(after[lowest][3].x, before[lowest][3].x, 0.012f);
    EXPECT_GT(after[highest][3].x, before[highest][3].x + 0.03f);
}

} // namespace
} // namespace Game
