/*
 * Decodes the bytes of a WAV file into 16-bit mono samples at the file's own rate. SDL parses the
 * bytes, an SDL audio stream converts them, and the samples move into a new clip. Each check that
 * fails on the way ends in a `ContentError`.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

namespace Engine {
namespace {

[[noreturn]] void Refuse(const char* reason) {
    throw ContentError(std::string("not a usable WAV file: ") + reason);
}

} // namespace

Shared<AudioClip> AudioClip::FromWav(std::string_view bytes) {
    // Makes SDL reject a file whose sample data is cut short; its default would load what is
    // there.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the memory stream itself, also when the load fails.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
        Refuse(SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> decoded(data, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> toMono(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, format.freq),
        SDL_FreeAudioStream);
    if (!toMono || SDL_AudioStreamPut(toMono.get(), data, static_cast<int>(size)) != 0) Refuse(SDL_GetError());

    const int available = SDL_AudioStreamAvailable(toMono.get());
    if (available == 0) Refuse("it holds no samples");
    // SDL counts in bytes: 8 available bytes make 4 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(available) / sizeof(std::int16_t));
    SDL_AudioStreamGet(toMono.get(), samples.data(), available);
    return std::make_shared<AudioClip>(std::move(samples), format.freq);
}

} // namespace Engine
