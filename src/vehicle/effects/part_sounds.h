#pragma once

#include "vehicle/data/box_part_type.h"

namespace Engine {
class AudioSource;
struct Collision;
} // namespace Engine

namespace Game {

/// Plays its object's audio source, with a pulse, when the part above it shatters.
class DestroyAudio : public Component {
public:
    static void Describe(Table<DestroyAudio> table);

    void Init(const Utils::AudioSettings& settings);

private:
    void OnCreate() override;
    void Play();

    Platform::HapticPreset vibroType = Platform::HapticPreset::Selection;

    Ref<AudioSource> _source;
};

/// Plays its object's audio source, with a pulse, when the part above it hits an object of one tag.
class HitSound : public Component {
public:
    static void Describe(Table<HitSound> table);

    void Init(const TagHitSound& entry);

private:
    void OnCreate() override;
    void OnHit(const Collision& collision);

    std::string tag;
    Platform::HapticPreset vibroType = Platform::HapticPreset::Selection;

    Ref<AudioSource> _hitSource;
};

/// Keeps a looping source playing through the ride, as loud as the engine above it runs.
class TurboAudio : public Component {
public:
    static void Describe(Table<TurboAudio> table);

private:
    void OnCreate() override;
    void OnGameStart();
    void OnRpmChange(float rpm);

    Ref<AudioSource> source;
    Vec2 minMaxVolume{0, 1}; ///< At rest and at full throttle.
};

} // namespace Game
