/*
 * Scales an audio source's own volume by the camera's distance, once a frame.
 */
#include "game/track/obstacles/sound_falloff.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace Game::Obstacles {

void SoundFalloff::Describe(Table<SoundFalloff> table) {
    table.Field<&SoundFalloff::near>("near");
    table.Field<&SoundFalloff::far>("far");
}

void SoundFalloff::OnCreate() {
    _source = Owner().Get<AudioSource>();
    // Must be read before the volume is set to 0, or the sound would stay silent.
    _fullVolume = _source->Volume();
    _source->SetVolume(0);
}

void SoundFalloff::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(camera->Owner().Position(), Owner().Position());
    // With the default range, a distance of 40 gives (60 - 40) / 40, half volume. The lower bound
    // keeps equal distances from dividing by zero.
    _source->SetVolume(_fullVolume * Clamp01((far - distance) / std::max(far - near, kTinyLength)));
}

} // namespace Game::Obstacles
