#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time, equally loud wherever it stands. Switching it off stops it.
class AudioSource : public Component {
public:
    static void Describe(Table<AudioSource> table);

    /// Starts from the beginning. Does nothing without a clip, or while switched off.
    void Play();
    void Stop();
    /// Follows frame time and not the device, so a game behaves the same with and without one.
    bool IsPlaying() const { return _secondsLeft > 0; }

    const Shared<AudioClip>& Clip() const { return clip; }
    /// Takes effect at the next `Play`.
    void SetClip(Shared<AudioClip> value) { clip = std::move(value); }
    /// 0..1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// A factor of the clip's speed.
    void SetPitch(float value);
    void SetLoop(bool value);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsRead() override { AdjustVoice(); }
    void Update() override;

    Audio::VoiceSettings Settings() const;
    void AdjustVoice() const { Audio::Adjust(_voice, Settings()); }

    Shared<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    Audio::Voice _voice = Audio::Voice::None;
    float _secondsLeft = 0; ///< Of the clip at pitch 1.
};

} // namespace Engine
