/*
 * Plays one configured sound each time AnyClicked reports a button, so the buttons need no wiring
 * of their own.
 */
#include "economy/sound/click_sound.h"

#include "engine/ui/button.h"

namespace Game {

void ClickSound::Describe(Table<ClickSound> table) {
    table.Field<&ClickSound::sound>("sound");
}

void ClickSound::OnCreate() {
    Button::AnyClicked.Subscribe(this, [this](Button&) { Utils::SoundUtils::Play(sound, Vec3(0)); });
}

} // namespace Game
