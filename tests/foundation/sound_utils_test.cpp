/*
 * Checks that a one-time sound is placed, pitched and scaled as its settings say and then removes
 * itself. The output is a loopback, so the test can measure what was played.
 */
#include "foundation/sound_utils.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "support/stage.h"
#include "support/tone.h"

namespace Utils {
namespace {

using Testing::Stage;

TEST(SoundUtils, AOneTimeSoundPlaysAsSetAndLivesAsLongAsItsClip) {
    const Stage stage;
    Audio::Open(Audio::Output::Loopback);
    // Without a clip no object is created.
    SoundUtils::Play(AudioSettings{}, {});
    EXPECT_FALSE(Scenes::Find("One time sound"));

    SoundUtils::Play({.Clip = Testing::MakeTone(400, 0.5f), .Pith = 1.5f, .Volume = 0.2f}, {1, 2, 3});
    const Ref<SceneObject> sound = Scenes::Find("One time sound");
    EXPECT_EQ(sound->Position(), Vec3(1, 2, 3));
    const Testing::Heard heard = Testing::Hear();
    // A pitch of 1.5 raises the 400 hertz tone to 600.
    EXPECT_NEAR(heard.hertz, 600, 15);
    EXPECT_LT(heard.peak, 0.25f);

    // The object lasts for the clip's own 0.5 s, 30 frames at 60 a second, so it is there after 29
    // and gone after 31. The pitch does not shorten this, though the tone itself ends after a
    // third of a second.
    Stage::RunFrames(29);
    EXPECT_TRUE(sound);
    Stage::RunFrames(2);
    EXPECT_FALSE(sound);
    Audio::Close();
}

} // namespace
} // namespace Utils
