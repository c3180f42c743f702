/*
 * Flips the sound and vibration settings and brings their icons into line. The state lives in the
 * static settings of `SoundButton` and `VibroButton`, and the icons are set from there after each
 * flip.
 */
#include "screens/menu/settings_ui.h"

#include "economy/sound/switch_buttons.h"

namespace Game {
namespace {

// Both icons follow the same `IsOff`, so one of the pair is shown and the other hidden.
void ApplySetting(const SwitchButton::Setting& setting, SceneObject& offIcon, SceneObject& onIcon) {
    setting.Apply();
    offIcon.SetActive(setting.IsOff());
    onIcon.SetActive(!setting.IsOff());
}

} // namespace

void SettingsUI::Describe(Table<SettingsUI> table) {
    table.Required<&SettingsUI::soundOffIcon>("soundOffIcon");
    table.Required<&SettingsUI::soundOnIcon>("soundOnIcon");
    table.Required<&SettingsUI::vibrOffIcon>("vibrOffIcon");
    table.Required<&SettingsUI::vibrOnIcon>("vibrOnIcon");
    table.Required<&SettingsUI::settingsMenu>("settingsMenu");
    table.Method<&SettingsUI::OpenMenu>("OpenMenu");
    table.Method<&SettingsUI::CloseMenu>("CloseMenu");
    table.Method<&SettingsUI::SwitchSound>("SwitchSound");
    table.Method<&SettingsUI::SwitchVibro>("SwitchVibro");
}

void SettingsUI::SwitchSound() {
    // The flip has to come first, since `Apply` reads the setting to choose the icons.
    SoundButton::SoundOff.Flip();
    Apply();
}

void SettingsUI::SwitchVibro() {
    VibroButton::VibroOff.Flip();
    Apply();
}

// Handles both settings whichever was flipped; the other one is applied again with the value it
// already had.
void SettingsUI::Apply() const {
    ApplySetting(SoundButton::SoundOff, *soundOffIcon, *soundOnIcon);
    ApplySetting(VibroButton::VibroOff, *vibrOffIcon, *vibrOnIcon);
}

} // namespace Game
