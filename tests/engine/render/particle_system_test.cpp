/*
 * Plays particle systems on a stage through simulated time and checks the number of live
 * particles, so the expected figures follow from rate, lifetime and time run.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace {

using namespace Engine;

class Particles : public testing::Test, public Testing::Stage {};

TEST_F(Particles, StopEndsTheEmissionOfChildrenTooAndLiveParticlesFinish) {
    const auto system = Spawn(R"({
        "components": {"ParticleSystem": {"looping": true, "emissionRate": 20, "lifetime": 2, "playOnEnable": false}},
        "children": {"Child": {"components": {"ParticleSystem": {
            "looping": true, "emissionRate": 100, "maxParticles": 5, "playOnEnable": false}}}}})")
                            ->Get<ParticleSystem>();
    const auto child = system->Owner().Child(0).Get<ParticleSystem>();
    RunFor(1);
    EXPECT_EQ(system->ParticleCount(), 0);

    system->Play();
    RunFor(1.5f);
    // 20 a second for 1.5 s makes 30, and none has reached its lifetime of 2 s yet.
    EXPECT_NEAR(system->ParticleCount(), 30, 1);
    EXPECT_EQ(child->ParticleCount(), 5);

    system->Stop();
    EXPECT_FALSE(child->IsPlaying());
    RunFor(1);
    // 2.5 s after Play the particles born in the first half second, 10 of the 30, have run out.
    EXPECT_NEAR(system->ParticleCount(), 20, 1);
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(Particles, AOneOffEffectRemovesItselfOnlyAfterItsDelayedChildHasPlayedOut) {
    const auto effect = Spawn(R"({
        "components": {"ParticleSystem": {"burst": 7, "lifetime": 0.2, "destroyWhenDone": true}},
        "children": {"Smoke": {"components": {"ParticleSystem": {"burst": 1, "delay": 0.5, "lifetime": 0.5}}}}})");
    RunFrames();
    EXPECT_EQ(effect->Get<ParticleSystem>()->ParticleCount(), 7);
    RunFor(0.9f);
    // The effect's own particles lasted 0.2 s; it is still there because the child starts at 0.5 s
    // and ends at about 1 s.
    EXPECT_TRUE(effect);
    RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, ATrailFollowsTheDistanceTravelledButNotAJump) {
    const auto trail =
        Spawn(R"({"components": {"ParticleSystem": {"looping": true, "ratePerUnit": 4, "lifetime": 9}}})");
    for (const float x : {0.0f, 1.0f, 2.0f, 2.0f, 500.0f}) {
        trail->SetPosition({x, 0, 0});
        RunFrames();
    }
    // The two steps of one unit give 4 each; standing still and the leap of 498 units add none.
    EXPECT_EQ(trail->Get<ParticleSystem>()->ParticleCount(), 8);
}

} // namespace
