#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace Testing {

/// A sine wave at full scale, for the loopback output to hear.
inline Engine::Shared<Engine::AudioClip> MakeTone(float hertz, float seconds) {
    constexpr int kRate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float phase = 2 * Engine::kPi * hertz * static_cast<float>(index) / kRate;
        samples[index] = static_cast<std::int16_t>(std::sin(phase) * INT16_MAX);
    }
    return std::make_shared<Engine::AudioClip>(std::move(samples), kRate);
}

struct Heard {
    float peak = 0;
    float hertz = 0;
};

/// What the next 0.2 s of the loopback output settle on, once a change of volume has faded in.
inline Heard Hear() {
    constexpr float kSeconds = 0.1f;
    Engine::Audio::Listen(kSeconds);
    Heard heard;
    float previous = 0;
    for (const float sample : Engine::Audio::Listen(kSeconds)) {
        heard.peak = std::max(heard.peak, std::abs(sample));
        if (previous < 0 && sample >= 0) heard.hertz += 1 / kSeconds;
        previous = sample;
    }
    return heard;
}

} // namespace Testing
