/*
 * Plays a clip on a temporary object at the given position and schedules the object's destruction
 * for when the clip's length has passed. The overload with a volume fills in the settings, leaving
 * `Pith` at 1, and calls the other.
 */
#include "foundation/sound_utils.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"

namespace Utils {

void AudioSettings::Describe(Table<AudioSettings> table) {
    table.Field<&AudioSettings::Clip>("Clip");
    table.Field<&AudioSettings::Pith>("Pith");
    table.Field<&AudioSettings::Volume>("Volume");
}

void SoundUtils::Play(const Shared<AudioClip>& clip, Vec3 position, float volume) {
    Play({.Clip = clip, .Volume = volume}, position);
}

void SoundUtils::Play(const AudioSettings& settings, Vec3 position) {
    if (!settings.Clip) return;
    const Ref<SceneObject> object = SceneObject::Create("One time sound");
    object->SetPosition(position);

    const Ref<AudioSource> source = object->Add<AudioSource>();
    source->SetClip(settings.Clip);
    source->SetPitch(settings.Pith);
    source->SetVolume(settings.Volume);
    source->Play();
    // The wait ignores the game's time scale, so slowed time does not keep the object alive
    // longer.
    Tweens::After(object.Get(), settings.Clip->Length(), [object] { object->Destroy(); }).Unscaled();
}

} // namespace Utils
