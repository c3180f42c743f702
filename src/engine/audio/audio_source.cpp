/*
 * Plays a clip through a voice of `Audio` and keeps its own countdown of the clip time left, which
 * alone decides `IsPlaying`. Setters store the field first and then push all settings to the
 * running voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/table.h"
#include "engine/core/time.h"

namespace Engine {

void AudioSource::Describe(Table<AudioSource> table) {
    table.Field<&AudioSource::clip>("clip");
    table.Field<&AudioSource::volume>("volume");
    table.Field<&AudioSource::pitch>("pitch");
    table.Field<&AudioSource::loop>("loop");
    table.Field<&AudioSource::playOnEnable>("playOnEnable");
    table.Method<&AudioSource::Play>("Play");
    table.Method<&AudioSource::Stop>("Stop");
}

void AudioSource::Play() {
    Stop();
    // Comes after `Stop`, so a call without a clip or while switched off still silences the
    // previous sound.
    if (!clip || !IsOn()) return;
    _secondsLeft = clip->Length();
    _voice = Audio::Start(*clip, Settings());
}

void AudioSource::Stop() {
    // Forgets the voice as it stops it, so a second `Stop` passes `None` and not an old voice.
    Audio::Stop(std::exchange(_voice, Audio::Voice::None));
    _secondsLeft = 0;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    AdjustVoice();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    AdjustVoice();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    AdjustVoice();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Update() {
    // Counts clip time, not real time: at pitch 2 a 3-second clip runs out after 1.5 seconds. A
    // looping clip's countdown stands still, so it counts as playing until it is stopped or `loop`
    // is cleared.
    if (IsPlaying() && !loop) _secondsLeft -= Time::UnscaledDelta() * Settings().pitch;
}

Audio::VoiceSettings AudioSource::Settings() const {
    constexpr float kLowestPitch = 0.05f; // At 0 a sound would hold its voice for ever.
    return {.volume = volume, .pitch = std::max(pitch, kLowestPitch), .loop = loop};
}

} // namespace Engine
