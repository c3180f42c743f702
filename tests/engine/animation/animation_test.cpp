/*
 * Plays clips written as scene templates and compares the posed objects with values worked out
 * from the keys. Stage spawns the objects and advances time by frames of a chosen length, so a
 * pose follows from the elapsed time alone. An Animation plays its one clip on request, whereas an
 * Animator moves between named states through triggers, ends of clips and direct Play calls. The
 * last test plays nothing: it loads broken tracks and reads the log.
 */
#include "engine/animation/animation.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "support/listeners.h"
#include "support/logged_errors.h"
#include "support/stage.h"

namespace Engine {
namespace {

using Testing::Stage;

TEST(Animation, PosesEveryKindOfPropertyAndHoldsTheLastKeys) {
    const Stage stage;
    const Ref<SceneObject> box = Stage::Spawn(R"({"children": {"Lid": {}}, "components": {"AudioSource": {},
        "Animation": {"clip": {"type": "AnimationClip", "tracks": [
            {"property": "scale", "keys": [[0, 0], [0.2, 2, "InQuad"]]},
            {"property": "AudioSource.volume", "keys": [[0, 0], [0.4, 1]]},
            {"target": "Lid", "property": "rotation", "keys": [[0, 0], [0.4, [0, 0, 360]]]},
            {"target": "Lid", "property": "active", "keys": [[0, true], [0.15, false]]}]}}}})");
    const Ref<Animation> animation = box->Get<Animation>();
    const Ref<SceneObject> lid = box->Find("Lid");
    // The latest key of the longest track sets the length; shorter tracks hold their last value
    // until then.
    EXPECT_FLOAT_EQ(animation->Length(), 0.4f);
    Stage::RunFrames();
    EXPECT_EQ(box->LocalScale(), Vec3(1));

    animation->Play();
    // Play poses the object at time 0 at once, before a frame has run.
    EXPECT_EQ(box->LocalScale(), Vec3(0));
    Stage::RunFrames(1, 0.1f);
    // At 0.1 s the scale is halfway to its second key and InQuad squares that: 2 * 0.5 * 0.5 =
    // 0.5. The volume has no ease and stands at 0.1 / 0.4 = 0.25.
    EXPECT_NEAR(box->LocalScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(box->Get<AudioSource>()->Volume(), 0.25f, 1e-5f);
    // A quarter of 360 degrees about z turns right into up. The angles must be interpolated as
    // numbers, since 0 and 360 are the same rotation.
    EXPECT_NEAR(lid->Right().y, 1, 1e-5f);
    EXPECT_TRUE(lid->IsActiveSelf());

    Stage::RunFrames(1, 0.1f);
    EXPECT_FALSE(lid->IsActiveSelf());
    // A target may vanish during play; the other tracks must still finish, with no error logged.
    lid->DestroyNow();
    Stage::RunFor(1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(box->LocalScale(), Vec3(2));
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

TEST(Animator, FollowsItsTriggersAtItsSpeedAndUndoesTheStateItLeaves) {
    const Stage stage;
    const Ref<SceneObject> deck = Stage::Spawn(R"({"position": [0, 5, 0], "components": {"Animator": {
        "states": [
            {"name": "idle"},
            {"name": "shaking", "clip": {"type": "AnimationClip", "loop": true, "tracks": [
                {"property": "scale", "keys": [[0, 1], [0.4, 5]]}]}},
            {"name": "falling", "next": "idle", "clip": {"type": "AnimationClip", "tracks": [
                {"property": "position", "keys": [[0, [0, 5, 0]], [1, [0, -5, 0]]]}]}}],
        "transitions": [{"trigger": "fall", "from": "shaking", "to": "falling"}, {"trigger": "reset", "to": "idle"}]}}})");
    const Ref<Animator> animator = deck->Get<Animator>();
    // No transition for this trigger leaves idle. It must be dropped, not kept, or it would end
    // the shaking started below.
    animator->SetTrigger("fall");
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->Play("shaking");
    Stage::RunFrames(5, 0.1f);
    // After 0.5 s the 0.4 s loop is 0.1 s into its second round: 1 + 4 * 0.25 = 2.
    EXPECT_NEAR(deck->LocalScale().x, 2, 1e-4f);

    animator->SetTrigger("fall");
    animator->SetSpeed(5);
    // At speed 5 this frame covers 0.5 s of the fall, so y is 5 - 10 * 0.5 = 0. The scale belongs
    // to the state just left and returns to 1.
    Stage::RunFrames(1, 0.1f);
    EXPECT_EQ(deck->LocalScale(), Vec3(1));
    EXPECT_NEAR(deck->LocalPosition().y, 0, 1e-4f);
    Stage::RunFrames(2, 0.1f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    // The clip ended at -5, so a height of 5 shows that leaving the state restored the position.
    EXPECT_EQ(deck->LocalPosition().y, 5);

    animator->Play("shaking");
    // A transition without "from" applies in whatever state the animator is, and takes effect
    // before the next frame.
    animator->SetTrigger("reset");
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST(Animation, FaultyTracksAreReportedWhenTheyAreLoaded) {
    const Stage stage;
    std::string log;
    Testing::Listeners listeners;
    listeners.Hear(Log::Written(), [&](Log::Severity, std::string_view line) { log += line; });
    // The spawned object has no AudioSource, so the second case also shows that an unsuitable
    // property is refused before the component is looked for.
    const std::pair<std::string, std::string> cases[] = {
        {R"("property": "size", "keys": [[0, 1]])", "no property \"size\""},
        {R"("property": "AudioSource.clip", "keys": [[0, 1]])", "cannot be animated"},
        {R"("property": "AudioSource.volume", "keys": [[0, 1]])", "has no AudioSource"},
        {R"("property": "scale", "target": "Lid", "keys": [[0, 1]])", "no \"Lid\""},
        {R"("property": "scale", "keys": [])", "needs a key"},
        {R"("property": "scale", "keys": [[1, 1], [0, 1]])", "must not fall"},
    };
    for (const auto& [track, complaint] : cases) {
        log.clear();
        Templates::FromText(R"({"components": {"Animation": {"clip": {"type": "AnimationClip", "tracks": [{)" + track +
                            "}]}}}}");
        EXPECT_THAT(log, testing::HasSubstr(complaint));
    }
}

} // namespace
} // namespace Engine
