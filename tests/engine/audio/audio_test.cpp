/*
 * Plays generated tones through the loopback output and judges them by the peak and frequency that
 * Hear measures. The fixture opens the output before a test and closes it afterwards, while its
 * Stage is still alive to run frames. One test closes the output early to show that playing time
 * does not depend on it, and the last one reads WAV bytes without playing them.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/audio/audio_source.h"
#include "support/stage.h"
#include "support/tone.h"

namespace Engine {
namespace {

using Testing::Hear;
using Testing::Stage;

constexpr float kSilence = 0.001f;

class AudioTest : public testing::Test {
protected:
    AudioTest() { Audio::Open(Audio::Output::Loopback); }
    ~AudioTest() override { Audio::Close(); }

    // The source lives on an object of its own, so a test can end the sound by destroying its
    // owner.
    static Ref<AudioSource> PlayTone(float seconds) {
        const Ref<AudioSource> source = SceneObject::Create("Speaker")->Add<AudioSource>();
        source->SetClip(Testing::MakeTone(400, seconds));
        source->Play();
        return source;
    }

private:
    Stage _stage;
};

TEST_F(AudioTest, IsHeardAtItsVolumeAndPitchButNotWhilePaused) {
    const Ref<AudioSource> source = PlayTone(2);
    const Testing::Heard full = Hear();
    EXPECT_GT(full.peak, 0.3f);
    EXPECT_NEAR(full.hertz, 400, 15);

    source->SetVolume(0.25f);
    // Doubling the pitch doubles the frequency, from 400 to 800 Hz.
    source->SetPitch(2);
    const Testing::Heard changed = Hear();
    EXPECT_NEAR(changed.peak / full.peak, 0.25f, 0.05f);
    EXPECT_NEAR(changed.hertz, 800, 15);

    Audio::SetPaused(true);
    EXPECT_LT(Hear().peak, kSilence);
    Audio::SetPaused(false);
    EXPECT_NEAR(Hear().peak, changed.peak, 0.02f);
}

TEST_F(AudioTest, ALoopPlaysUntilItsObjectGoesAndAnEndedSourceCannotStopIt) {
    const Ref<AudioSource> ended = PlayTone(0.05f);
    EXPECT_LT(Hear().peak, kSilence);

    const Ref<AudioSource> loop = PlayTone(0.05f);
    loop->SetLoop(true);
    // The stale source is stopped after the loop has started, and that call must not reach the
    // newer sound. One second is twenty rounds of the 0.05 s tone.
    ended->Stop();
    Stage::RunFor(1);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_GT(Hear().peak, 0.3f);

    loop->Owner().DestroyNow();
    EXPECT_LT(Hear().peak, kSilence);
}

TEST_F(AudioTest, PlaysForTheSameTimeWithoutADevice) {
    // The fixture's destructor closes the output again, so Close has to bear a second call.
    Audio::Close();
    const Ref<AudioSource> source = PlayTone(1);
    source->SetPitch(2);
    // At pitch 2 the one-second tone lasts 0.5 s, so it still plays at 0.45 s and is over at 0.55
    // s.
    Stage::RunFor(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    Stage::RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ReadsAWavFileAndNamesACorruptOne) {
    using namespace std::string_literals;
    // Three frames of 8-bit stereo at 8,000 Hz: high, silent, low.
    const std::string wav = "RIFF\x2a\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x08\0"s +
                            "data\6\0\0\0\xc0\xc0\x80\x80\x40\x40"s;
    const Shared<AudioClip> clip = AudioClip::FromWav(wav);
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 8000);
    // Samples come out as signed 16-bit values, where 16384 is half of full scale; the tolerance
    // of 2 leaves room for rounding.
    EXPECT_NEAR(clip->Samples().front(), 16384, 2);
    EXPECT_NEAR(clip->Samples().back(), -16384, 2);

    // In turn: nothing at all, no header, a file cut inside its format chunk, and one whose last
    // frame is missing although the data size still counts it.
    for (const std::string& corrupt : {""s, "not a sound"s, wav.substr(0, 30), wav.substr(0, wav.size() - 2)}) {
        ContentFiles::Override("sounds/corrupt.wav", corrupt);
        try {
            Assets::Load<AudioClip>("sounds/corrupt.wav");
            ADD_FAILURE() << "accepted " << corrupt.size() << " bytes";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("sounds/corrupt.wav"));
        }
    }
}

} // namespace
} // namespace Engine
