/*
 * Stores on-off settings, applies them and shows them on buttons. A press flips the preference,
 * and UpdateState then applies it and raises the matching event; creation runs UpdateState alone.
 * The sound and vibration buttons differ only in their Setting.
 */
#include "economy/sound/switch_buttons.h"

#include "economy/sound/vibration_manager.h"
#include "engine/audio/audio.h"
#include "platform/prefs.h"
#include "telemetry/window_anal.h"

namespace Game {

using Platform::Prefs;

// Buttons keep a reference to their Setting, so it has to outlive them, as a static does.
const SwitchButton::Setting SoundButton::SoundOff{"SoundOff", "sound", Audio::SetPaused};

const SwitchButton::Setting VibroButton::VibroOff{
    "VibroOff", "vibration",
    [](bool off) { off ? VibrationManager::DisableAllVibrations() : VibrationManager::EnableAllVibrations(); }};

bool SwitchButton::Setting::IsOff() const {
    return Prefs::GetInt(key) == 1;
}

void SwitchButton::Setting::Flip() const {
    // A stored 0 becomes 1, which means off; any other value becomes 0.
    Prefs::SetInt(key, Prefs::GetInt(key) == 0 ? 1 : 0);
}

void SwitchButton::Describe(Table<SwitchButton> table) {
    table.Field<&SwitchButton::onActive>("onActive");
    table.Field<&SwitchButton::onDisable>("onDisable");
    table.Method<&SwitchButton::UI_Use>("UI_Use");
}

void SwitchButton::UpdateState() {
    _setting.Apply();
    (_setting.IsOff() ? onDisable : onActive).Invoke();
}

// The report names the state that the press left.
void SwitchButton::UI_Use() {
    _setting.Flip();
    UpdateState();
    // The flip is already done here, so switching the sound off sends "sound_on".
    WindowAnal::NotifyActionWindow(fmt::format("{}_{}", _setting.name, _setting.IsOff() ? "on" : "off"), false);
}

} // namespace Game
