/*
 * Tests single obstacles without a vehicle, by putting simple bodies in their way and letting
 * measured time pass. Each test spawns the obstacle from JSON, places or switches visitors, and
 * then reads positions, animation states or events. The expected values follow from speeds and
 * delays written in the same test, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/flow/game_manager.h"
#include "game/track/obstacles/avalanche.h"
#include "game/track/obstacles/die_trigger.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "support/listeners.h"
#include "support/logged_errors.h"
#include "support/physics_rig.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Game::Obstacles;

class Obstacles : public testing::Test, public Stage {
protected:
    // A box standing at x = 2, where the obstacles under test can notice it. Being kinematic it
    // does not fall, so it stays until a test moves it or switches it off; layer and tag decide
    // who reacts to it.
    static Ref<SceneObject> Visitor(std::string_view layer, std::string_view tag = "Road") {
        return Spawn(fmt::format(R"({{"layer": "{}", "tag": "{}", "position": [2, 0, 0],
            "components": {{"Rigidbody": {{"isKinematic": true}}, "BoxCollider": {{}}}}}})",
                                 layer, tag));
    }
};

TEST_F(Obstacles, AvalancheWaitsThreeSecondsWalksToTheTrackAndStopsAtItsEnd) {
    // The track lies 5 above the origin, so the start offset of -10 has to be taken from the
    // track's first point: the avalanche waits at (-10, 5, 0).
    Game::LevelThings::SplineProgress::Spline =
        Spawn(R"({"position": [0, 5, 0], "components": {"Spline": {"nodes": [[0, 0], [20, 0]]}}})")
            ->Get<Varbend::Spline>();
    int inits = 0;
    std::vector<float> distances;
    Testing::Listeners listeners;
    listeners.Hear(Avalanche::AvalancheInitEvent, [&](Avalanche&) { ++inits; });
    listeners.Hear(Avalanche::AvalanchePositionChanged, [&](float distance) { distances.push_back(distance); });
    const Ref<SceneObject> avalanche =
        Spawn(R"({"components": {"Avalanche": {"speed": 10, "startOffset": [-10, 0, 0]}}})");
    // Time before the game starts must not count toward the three seconds.
    RunFor(5);
    Game::GameManager::OnGameStart();
    RunFor(2.95f);
    EXPECT_EQ(avalanche->Position(), Vec3(-10, 5, 0));
    // Now 3.5 s have passed since the start, of which 0.5 s were spent moving at 10 a second: from
    // -10 to -5. The track begins at 0, so no distance has been reported yet.
    RunFor(0.55f);
    EXPECT_NEAR(avalanche->Position().x, -5, 0.4f);
    EXPECT_TRUE(distances.empty());

    RunFor(10);
    EXPECT_EQ(inits, 1);
    // The track of 20 takes 2 s, which at one report in each frame of 1/60 s makes 120. The
    // remaining seconds after the end must add none.
    EXPECT_NEAR(distances.size(), 120, 1);
    EXPECT_NEAR(distances.back(), 20, 0.01f);
    EXPECT_NEAR(avalanche->Position().x, 20, 0.01f);
    EXPECT_NEAR(avalanche->Forward().x, 1, 1e-3f);
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

TEST_F(Obstacles, DeathTriggerFiresOnceAndOnlyForWhatItWatches) {
    int deaths = 0, restarts = 0;
    const auto die = Utils::CustomEvents::ScriptableEvent::Load("Die");
    Testing::Listeners listeners;
    listeners.Hear(DieTrigger::DieTriggerEvent, [&] { ++deaths; });
    listeners.Hear(die->OnInvoke, [&] { ++restarts; });
    Spawn(R"({"base": "obstacles/pit", "layer": "Default", "position": [0, 3, 0]})");
    // One visitor has the right tag on the wrong layer, the other the right layer with the wrong
    // tag; the pit must ignore both.
    Visitor("Decor", "Player");
    Visitor("Part");
    RunSteps(3);
    EXPECT_EQ(deaths, 0);

    // With `onlyPlayerBlock` off the tag no longer matters, so the "Part" that already stands
    // there sets off this second pit.
    Spawn(
        R"({"base": "obstacles/pit", "position": [0, 3, 0], "components": {"DieTrigger": {"onlyPlayerBlock": false}}})");
    RunSteps(3);
    EXPECT_EQ(deaths, 1);

    Visitor("Part", "Player");
    Visitor("Part", "Player");
    RunSteps(3);
    // Two players arrive together, but the first pit fires for only one of them and the second pit
    // has already fired: 1 + 1 = 2.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(restarts, 2);
}

TEST_F(Obstacles, IceBridgeAddsUpItsVisitsAndComesBackWhenLeft) {
    const Ref<Animator> animator =
        Spawn(R"({"base": "obstacles/ice_bridge", "components": {"IceBridge": {"timeToDestroy": 3}}})")
            ->Get<Animator>();
    const Ref<SceneObject> first = Visitor("Part"), second = Visitor("Part");
    // Both visitors stand on the bridge in this second, yet it counts once: the time adds up while
    // anybody is there, not for each visitor.
    RunFor(1);
    first->SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "shaking");
    second->SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "resting");
    // Resting neither adds to the second already counted nor takes it away.
    RunFor(5);

    first->SetActive(true);
    // 1 + 1.9 = 2.9 s is just short of the 3 s allowed, and the next 0.2 s goes past it.
    RunFor(1.9f);
    EXPECT_EQ(animator->CurrentState(), "shaking");
    RunFor(0.2f);
    EXPECT_EQ(animator->CurrentState(), "fallen");
    first->SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "resting");
}

TEST_F(Obstacles, MistStopsWithTheLastFallingBlock) {
    const Ref<SceneObject> ice = Spawn(R"({"base": "obstacles/falling_ice"})");
    const Ref<ParticleSystem> mist = ice->Find("Mist")->Get<ParticleSystem>();
    for (int block = 0; block < 5; ++block) {
        RunFor(0.1f);
        EXPECT_TRUE(mist->IsPlaying());
        // The block must still be in place although its neighbour has fallen, so each block waits
        // for its own visitor.
        EXPECT_EQ(ice->Child(block).Position().y, 0);
        const Ref<SceneObject> visitor = Visitor("Part");
        // The blocks are 4 apart, from x = 2 to x = 18. The visitor is moved there before time
        // passes, so it is first met at its new place.
        visitor->SetPosition({2 + 4 * block, 0.6f, 0});
        RunFor(1);
        EXPECT_LT(ice->Child(block).Position().y, -1);
    }
    EXPECT_FALSE(mist->IsPlaying());
}

TEST_F(Obstacles, PeriodicObstaclesRestThenRunTheirCurveAgainAndAgain) {
    // One cycle is the delay followed by 1 s of the curve, and the offset comes once before the
    // first. The curve climbs to 2, but the height stops at 4, so the spikes are fully out after
    // half the release.
    const auto spikes = [](float offset, float delay) {
        return Spawn(fmt::format(R"({{"components": {{"Spikes": {{"offset": {}, "delay": {}, "releaseTime": 1,
            "releaseCurve": [[0, 0], [1, 2]], "endLocalPos": [0, 4, 0]}}}}}})",
                                 offset, delay));
    };
    const Ref<SceneObject> late = spikes(1, 2), restless = spikes(0, 0);
    float now = 0;
    // The late spikes start at 1 + 2 = 3 s: at 3.25 the curve is at 0.5, which gives a height of
    // 2, and at 3.75 they are held at 4. They stay out through the next delay and begin again from
    // the bottom at 6. The restless ones repeat every second.
    for (const auto& [time, lateHeight, restlessHeight] :
         {std::tuple(2.9f, 0, 4), {3.25f, 2, 2}, {3.75f, 4, 4}, {5.9f, 4, 4}, {6.3f, 2, 2}}) {
        // `RunFor` takes a duration, so the time already reached is subtracted and replaced in one
        // step.
        RunFor(time - std::exchange(now, time));
        EXPECT_NEAR(late->Position().y, lateHeight, 0.5f) << time;
        EXPECT_NEAR(restless->Position().y, restlessHeight, 0.5f) << time;
    }
}

} // namespace
} // namespace Testing
