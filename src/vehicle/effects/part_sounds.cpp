/*
 * Plays the sounds of parts, with vibration for breaks and hits. Each component subscribes to a
 * part above it when it is created: a break plays once, a hit is filtered by tag, and an engine's
 * sound starts with the ride and then follows its RPM through the volume.
 */
#include "vehicle/effects/part_sounds.h"

#include "economy/sound/vibration_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/flow/game_manager.h"
#include "vehicle/parts/attached/turbo_part.h"
#include "vehicle/parts/breakable_part.h"

namespace Game {
namespace {

void Configure(AudioSource& source, const Utils::AudioSettings& settings) {
    source.SetClip(settings.Clip);
    source.SetPitch(settings.Pith);
    source.SetVolume(settings.Volume);
}

} // namespace

void DestroyAudio::Describe(Table<DestroyAudio> table) {
    table.Field<&DestroyAudio::vibroType>("vibroType");
}

void DestroyAudio::OnCreate() {
    _source = Owner().Get<AudioSource>();
    Owner().GetInParents<BreakablePart>()->OnBreak.Subscribe(this, &DestroyAudio::Play);
}

// Needs `_source`, so it has to come after `OnCreate`.
void DestroyAudio::Init(const Utils::AudioSettings& settings) {
    Configure(*_source, settings);
}

void DestroyAudio::Play() {
    VibrationManager::Vibrate(vibroType);
    _source->Play();
}

void HitSound::Describe(Table<HitSound> table) {
    table.Field<&HitSound::tag>("tag");
    table.Field<&HitSound::vibroType>("vibroType");
}

void HitSound::OnCreate() {
    _hitSource = Owner().Get<AudioSource>();
    Owner().GetInParents<Part>()->OnHit.Subscribe(this, &HitSound::OnHit);
}

// Replaces the tag and vibration read from content with those of the entry; `OnCreate` must have
// found the source by then.
void HitSound::Init(const TagHitSound& entry) {
    Configure(*_hitSource, entry.AudioSettings);
    tag = entry.Tag;
    vibroType = entry.VibroType;
}

void HitSound::OnHit(const Collision& collision) {
    // While the last hit still sounds, further ones are dropped along with their vibration, so a
    // box that keeps bouncing does not restart the clip.
    if (collision.other.Owner().Tag() != tag || _hitSource->IsPlaying()) return;
    VibrationManager::Vibrate(vibroType);
    _hitSource->Play();
}

void TurboAudio::Describe(Table<TurboAudio> table) {
    table.Required<&TurboAudio::source>("source");
    table.Field<&TurboAudio::minMaxVolume>("minMaxVolume");
}

void TurboAudio::OnCreate() {
    Owner().GetInParents<TurboPart>()->OnRpmChange.Subscribe(this, &TurboAudio::OnRpmChange);
    GameManager::OnGameStart.Subscribe(this, &TurboAudio::OnGameStart);
}

void TurboAudio::OnGameStart() {
    // Silent until the first RPM change, even where `minMaxVolume` starts above 0.
    source->SetVolume(0);
    source->Play();
}

void TurboAudio::OnRpmChange(float rpm) {
    // From idle at 0 to full at 1: a range of 0.2 to 1 gives 0.6 at half RPM.
    source->SetVolume(Lerp(minMaxVolume.x, minMaxVolume.y, rpm));
}

} // namespace Game
