/*
 * Checks how the parts of a vehicle are joined, how the joints wear out and how boxes shatter. The
 * tests draw a vehicle, open the workshop and start the ride, since joints are read from the parts
 * only after that. Most blows do not come from a real collision: `Hit` calls the part's listener
 * with an exact impulse. `Part::PartCount` tells the outcome in many tests: during a ride it is
 * the number of star boxes still linked to the driver.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/flow/part_settings_manager.h"
#include "screens/build/money_reward.h"
#include "support/listeners.h"
#include "support/stage.h"
#include "support/workshop.h"
#include "vehicle/data/box_part_type.h"
#include "vehicle/parts/player_part.h"

namespace Game {
namespace {

using Testing::NameOf;
using Testing::RunSteps;
using Testing::Stage;
using testing::UnorderedElementsAre;
using Testing::Workshop;

/// "maker>other" for every joint of the vehicle.
std::vector<std::string> Joints() {
    std::vector<std::string> joints;
    for (const Ref<Part>& part : Part::PartsInCar) {
        for (const Ref<FixedJoint>& joint : part->Joints()) {
            // A reference turns false once its joint has broken, but it may still be in the list.
            if (!joint) continue;
            joints.push_back(NameOf(part) + ">" + NameOf(joint->connectedBody->Owner().Get<Part>()));
        }
    }
    return joints;
}

BoxPartType& BoxType(const std::string& name) {
    return *Assets::Settings<BoxPartType>("BoxTypes/" + name);
}

/// Tells the part of a hit by something on that layer.
void Hit(Ref<Part> part, float impulse, std::string_view layer = "Road", std::string_view tag = {}) {
    // The other object waits at a height of 99, where it touches nothing. It only lends its layer
    // and tag to the collision that is passed on by hand.
    const Ref<SceneObject> other = Stage::Spawn(
        fmt::format(R"({{"layer": "{}", "position": [0, 99, 0], "components": {{"BoxCollider": {{}}}}}})", layer));
    other->SetTag(std::string(tag));
    part.As<ICollisionListener>()->OnCollisionEnter({*other->Get<Collider>(), kUp * impulse, {}});
}

TEST(PartJoints, EachPairIsJoinedOnceByTheWeakerOrElseTheFirst) {
    Workshop shop({"frame_1 frame_0 .      .      .", ".       Metal   Wood   Driver frame_2",
                   ".       wheel_0 rocket_0 .    wheel_1"});
    shop.Open();
    shop.Ride();
    // Neighbors are not joined in all cases: wheel_0 and rocket_0 sit side by side without a
    // joint, and so do the driver and frame_2. A joint belongs to the part named first, which also
    // sets its break force, as the check on the Wood box shows.
    EXPECT_THAT(Joints(), UnorderedElementsAre("frame_1>frame_0", "frame_0>Metal", "Wood>Metal", "Wood>Driver",
                                               "wheel_0>Metal", "rocket_0>Wood", "wheel_1>frame_2"));
    EXPECT_EQ(Workshop::At(0, 0)->Joints().front()->breakForce, BoxType("Wood").BreakForce);
}

TEST(PartJoints, TheStrongestFrameJoinsEveryBox) {
    Workshop shop({"Wood    Star    Metal   Cardboard Stone   Ice     Crate   GlassStar Gift    Tnt     Driver",
                   "frame_5 frame_5 frame_5 frame_5   frame_5 frame_5 frame_5 frame_5   frame_5 frame_5 ."});
    shop.Open();
    shop.Ride();
    const auto frameToBox = [](const std::string& joint) {
        // Leaves out the joints between two frames, whose names both end in "_5". What remains is
        // one joint for each of the ten boxes; the driver has no frame below.
        return joint.starts_with("frame") && !joint.ends_with("_5");
    };
    EXPECT_EQ(std::ranges::count_if(Joints(), frameToBox), 10);
}

/// A box that hangs from a driver who is held in the air, so that its joint carries the box's weight.
class HangingBox : public testing::Test, public Workshop {
protected:
    HangingBox() : Workshop({"Star Driver"}) {}

    void Start() {
        Open();
        Ride();
        box = At(-1, 0);
        joint = box->Joints().front();
        // The driver is fixed in the air and the road removed, so the joint alone holds the box.
        // The steps let the force settle before it is taken as the weight.
        PlayerPart::Instance->MainBody()->SetKinematic(true);
        Scenes::Find("Road")->Destroy();
        RunSteps(20);
        weight = glm::length(joint->CurrentForce());
    }

    Ref<Part> box;
    Ref<FixedJoint> joint;
    float weight = 0;
};

TEST_F(HangingBox, ALoadAboveTheThresholdWearsTheJointUntilItBreaks) {
    Start();
    const auto [threshold, multiple] = Managers::PartSettingsManager::PartSettings().front();
    // The break force at which the weight is exactly the threshold's share of it. With a weight of
    // 100 and a threshold of 0.5 that would be 200: 201 holds without wear, 199 begins to wear.
    const float justEnough = weight / threshold;
    joint->breakForce = justEnough + 1;
    RunSteps(10);
    EXPECT_FLOAT_EQ(joint->breakForce, justEnough + 1);

    joint->breakForce = justEnough - 1;
    RunSteps(1);
    // One step takes the load times the multiple off the break force. The force therefore shrinks
    // while the load stays, and the joint soon gives way.
    EXPECT_NEAR(joint->breakForce, justEnough - 1 - multiple * weight, 0.5f);
    EXPECT_EQ(Part::PartCount, 1);
    RunSteps(3);
    EXPECT_FALSE(joint);
    EXPECT_EQ(Part::PartCount, 0);

    // The star was already lost with the joint, so breaking its box must not take the count below
    // zero.
    Hit(box, 1000);
    EXPECT_EQ(Part::PartCount, 0);
}

TEST_F(HangingBox, AnObstacleTriggerShieldsItForAMoment) {
    Start();
    // An addition to the break force, which has to survive the shield that replaces the force with
    // infinity.
    box->AddJointsBrakeForce(500);
    const auto touchTrigger = [] {
        const Ref<SceneObject> zone =
            Stage::Spawn(R"({"tag": "Obstacle", "components": {"BoxCollider": {"isTrigger": true, "size": 9}}})");
        RunSteps(2);
        zone->Destroy();
    };

    touchTrigger();
    Wait(0.7f);
    // The second touch starts the time anew. The hit comes about 1.4 seconds after the first touch
    // and is still held off; half a second later the shield has ended and the force is back, with
    // its 500.
    touchTrigger();
    Wait(0.7f);
    Hit(box, 1000);
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_EQ(joint->breakForce, kInfinity);
    Wait(0.5f);
    EXPECT_EQ(joint->breakForce, BoxType("Star").BreakForce + 500);

    // A restart in the middle of the shield must switch it off as well.
    touchTrigger();
    Restart();
    EXPECT_FALSE(MoneyReward::UseChit);
}

TEST_F(HangingBox, AShieldThatWasOnFromTheStartIsLeftAlone) {
    // Switched on before the ride. The trigger's own shield would have ended within the two
    // seconds below, but it must not take this one with it.
    MoneyReward::ActivateChit(true);
    Start();
    Stage::Spawn(R"({"tag": "Obstacle", "components": {"BoxCollider": {"isTrigger": true, "size": 9}}})");
    Wait(2);
    EXPECT_TRUE(MoneyReward::UseChit);
    EXPECT_EQ(joint->breakForce, kInfinity);
}

TEST(Stars, OnlyBoxesLinkAStarBoxToTheDriver) {
    Workshop shop({"Star frame_0 Driver Wood Star", ". . . . GlassStar"});
    shop.Open();
    // In the workshop all three stars count. In the ride the left one drops out, since only a
    // frame links it to the driver, while GlassStar counts through the Star box above it.
    EXPECT_EQ(Part::PartCount, 3);
    shop.Ride();
    EXPECT_EQ(Part::PartCount, 2);
}

TEST(Shattering, TakesMoreThanTheDestroyForceFromSomethingOfTheLevel) {
    Workshop shop({"GlassStar Driver ."});
    shop.Open();
    shop.Ride();
    const Ref<BreakablePart> box = Workshop::At(-1, 0).As<BreakablePart>();
    const Ref<SceneObject> model = &box->Owner().Child(0);
    // The second call does not add to the first: the limit rises by 10, not by 60.
    box->AddAddedBreakForce(50);
    box->AddAddedBreakForce(10);
    const float limit = BoxType("Glass").DestroyForce + 10;

    // A blow of exactly the limit is not enough, and the layers "Part" and "Decor" do not count
    // however hard they hit.
    Hit(box, limit);
    Hit(box, 1000, "Part");
    Hit(box, 1000, "Decor");
    EXPECT_EQ(Part::PartCount, 1);

    Hit(box, limit + 0.1f);
    RunSteps(2);
    EXPECT_EQ(Part::PartCount, 0);
    EXPECT_FALSE(model);
    // Nothing of the box stays in the vehicle: its body and joints are gone and the driver is the
    // one part left. The pieces are found as scene objects of their own.
    EXPECT_FALSE(box->MainBody());
    EXPECT_THAT(Joints(), testing::IsEmpty());
    EXPECT_EQ(Part::PartsInCar.size(), 1);
    EXPECT_TRUE(Scenes::Find("ice") && Scenes::Find("Loose"));
    EXPECT_EQ(shop.State().errors, 0);
}

TEST(Shattering, WhatHungOnTheBoxLosesItsStarAndStopsPushing) {
    Workshop shop({".           Star .", "propeller_0 Wood Driver", ". . ."});
    shop.Open();
    shop.Ride();
    shop.Press("at:270,700");
    shop.Wait(0.3f);
    const Ref<IRPMProvider> engine = Workshop::At(-1, 0).As<IRPMProvider>();
    ASSERT_GT(engine->RPM(), 0);
    ASSERT_EQ(Part::PartCount, 1);

    // The Wood box held both the propeller and the star. The star box keeps its body but no longer
    // counts, and the engine stops though the button is still down.
    Hit(Workshop::At(0, 0), 1000);
    shop.Wait(0.1f);
    EXPECT_TRUE(Workshop::At(0, 1)->MainBody());
    EXPECT_EQ(Part::PartCount, 0);
    EXPECT_EQ(engine->RPM(), 0);
}

TEST(Shattering, TheDriverLeavesARagdollUnlessABalloonCarriesIt) {
    Workshop shop({"Driver"});
    shop.Open();
    shop.Ride();
    PlayerPart::Instance->UseBalloon();
    Hit(PlayerPart::Instance, 1e9f);
    EXPECT_FALSE(Scenes::Find("Ragdoll"));

    // The restart takes the balloon away, so the same blow now leaves a ragdoll.
    shop.Restart();
    shop.Ride();
    Hit(PlayerPart::Instance, 1e9f);
    EXPECT_TRUE(Scenes::Find("Ragdoll"));
}

TEST(Shattering, HitsAreFeltByTagAndNotAgainWhileTheirSoundPlays) {
    Workshop shop({"Metal Driver ."});
    shop.Open();
    std::vector<Platform::HapticPreset> felt;
    Testing::Listeners listeners;
    listeners.Hear(Platform::Haptics::Played, [&felt](Platform::HapticPreset preset) { felt.push_back(preset); });
    const Ref<Part> box = Workshop::At(-1, 0);

    Hit(box, 1);
    Hit(box, 1, "Road", "Road");
    Hit(box, 1, "Road", "Road");
    Hit(box, 1000, "Obstacle", "Obstacle");
    using enum Platform::HapticPreset;
    // Four hits give three answers. The third has the same tag as the second and comes while that
    // sound still plays, so it is not felt. The last one breaks the box.
    EXPECT_THAT(felt, testing::ElementsAre(RigidImpact, MediumImpact, Selection));
    EXPECT_TRUE(box->Owner().Find("Destroy sound")->Get<AudioSource>()->IsPlaying());
}

TEST(Shattering, ARamRingsAgainstAWall) {
    Workshop shop({"Driver Metal Ram", "wheel_0 wheel_0 ."});
    shop.Open();
    shop.Ride();
    const Ref<Part> ram = Workshop::At(1, 0);
    // The wall stands two units ahead of the ram and lower, in the path of the throw.
    const Vec3 foot = ram->Owner().Position() + Vec3(2, -1.5f, 0);
    Stage::Spawn(fmt::format(R"({{"base": "obstacles/wall", "position": [{}, {}, 0]}})", foot.x, foot.y));
    Workshop::Throw(kRight * 8.0f);
    shop.Wait(0.2f);
    EXPECT_TRUE(ram->Owner().Find("HitSound")->Get<AudioSource>()->IsPlaying());
}

TEST(Shattering, TntThrowsWhatIsNear) {
    Workshop shop({"Tnt . Metal . . . . . Driver"});
    shop.Open();
    shop.Ride();
    Hit(Workshop::At(-4, 0), 1000);
    RunSteps(2);
    // The metal box is two cells from the blast and joined to nothing, so its speed comes from the
    // blast. The driver, eight cells away, must stay at rest.
    EXPECT_GT(Workshop::At(-2, 0)->MainBody()->Velocity().x, 5);
    EXPECT_NEAR(PlayerPart::Instance->MainBody()->Velocity().x, 0, 0.1f);
}

} // namespace
} // namespace Game
