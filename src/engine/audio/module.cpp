/*
 * Registers the audio source type and has `.wav` assets decoded into clips.
 */
#include "engine/audio/module.h"

#include "engine/assets/table.h"
#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudio() {
    Types::Add<AudioSource>();
    Assets::AddLoader(".wav", [](std::string_view, const std::string& bytes) { return AudioClip::FromWav(bytes); });
}

} // namespace Engine
