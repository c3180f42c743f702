#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/assets.h"

namespace Engine {

/// A sound, held in memory as 16-bit mono.
class AudioClip : public Asset {
public:
    AudioClip(std::vector<std::int16_t> samples, int sampleRate)
        : _samples(std::move(samples)), _sampleRate(sampleRate) {}

    /// Takes any sample format and channel count. Throws `ContentError` for a corrupt or empty file.
    static Shared<AudioClip> FromWav(std::string_view bytes);

    /// Seconds, at pitch 1.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }

private:
    std::vector<std::int16_t> _samples;
    int _sampleRate;
};

} // namespace Engine
