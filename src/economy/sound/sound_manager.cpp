/*
 * Turns game events into sounds. OnCreate subscribes to level ends, merges, purchases and placed
 * stars, while PlayBreak waits to be called from outside, for which Instance gives access. The
 * drag and drop clips and the impulse limits are only held here as settings; no method of this
 * class reads them.
 */
#include "economy/sound/sound_manager.h"

#include "economy/sound/vibration_manager.h"
#include "engine/audio/audio_source.h"
#include "foundation/array_extensions.h"
#include "game/track/finish_trigger.h"
#include "screens/build/buy_part.h"
#include "screens/result/end_level_ui.h"
#include "vehicle/parts/part.h"

namespace Game {

void SoundManager::Describe(Table<SoundManager> table) {
    table.Required<&SoundManager::win>("win");
    table.Required<&SoundManager::mergeSound>("mergeSound");
    table.Required<&SoundManager::buySound>("buySound");
    table.Field<&SoundManager::starUnlock>("starUnlock");
    table.Field<&SoundManager::starHaptic>("starHaptic");
    table.Field<&SoundManager::DragClip>("DragClip");
    table.Field<&SoundManager::DropClip>("DropClip");
    table.Field<&SoundManager::MinImpulse>("MinImpulse");
    table.Field<&SoundManager::MaxImpulse>("MaxImpulse");
    table.Field<&SoundManager::jointBreakSounds>("jointBreakSounds");
}

void SoundManager::OnCreate() {
    // The manager created last is the one that Instance names.
    Instance = this;
    LevelThings::FinishTrigger::OnPlayerEndLevel.Subscribe(this, [this](int) { win->Play(); });
    Part::OnMerge.Subscribe(this, [this](const Shared<PartType>&, int) { mergeSound->Play(); });
    BuyPart::BuyPartEvent.Subscribe(this, [this](ConstructAnal::Reason reason, Ref<Part>) {
        // A part that came as a reward stays silent here; any other reason plays the sound.
        if (reason != ConstructAnal::Reason::Reward) buySound->Play();
    });
    EndLevelUI::OnStarPlaced.Subscribe(this, &SoundManager::PlayStar);
}

void SoundManager::PlayStar() {
    Utils::SoundUtils::Play(starUnlock, Vec3(0));
    // Goes through VibrationManager, not straight to the haptics, so that the player's vibration
    // switch is obeyed.
    VibrationManager::Vibrate(starHaptic);
}

void SoundManager::PlayBreak() {
    // The list is an optional field, and an empty one means silence, as there is nothing to pick
    // from.
    if (!jointBreakSounds.empty()) Utils::ArrayExtensions::Random(jointBreakSounds)->Play();
}

} // namespace Game
