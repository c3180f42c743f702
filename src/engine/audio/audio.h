#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class AudioClip;

/// The sound output. Until it is opened, and where there is no sound device, everything plays on in silence.
namespace Audio {

enum class Output {
    Speakers,
    Loopback, ///< Mixes only when `Listen` asks.
};

/// Logs a warning when the device cannot be opened.
void Open(Output output);
void Close();

/// Nothing is heard while paused. Sounds still run their course, so that resuming brings no burst of stale ones.
void SetPaused(bool paused);
bool IsPaused();
/// Halts the device while no frames run.
void SetSuspended(bool suspended);

/// Mixes the next `seconds` of the loopback output: mono samples, -1..1.
std::vector<float> Listen(float seconds);

/// One sound on its way to the output. One that has ended, like `None`, may still be passed around.
enum class Voice : std::uint64_t { None = 0 };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Gives `None` when there is no output, or every voice is busy.
Voice Start(const AudioClip& clip, const VoiceSettings& settings);
void Adjust(Voice voice, const VoiceSettings& settings);
void Stop(Voice voice);

} // namespace Audio
} // namespace Engine
