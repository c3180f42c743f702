#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The menu's settings window, with its sound and vibration switches.
class SettingsUI : public Component {
public:
    static void Describe(Table<SettingsUI> table);

    void OpenMenu() { settingsMenu->SetActive(true); }
    void CloseMenu() { settingsMenu->SetActive(false); }
    void SwitchSound();
    void SwitchVibro();

private:
    void OnFirstRun() override { Apply(); }
    void Apply() const;

    Ref<SceneObject> soundOffIcon, soundOnIcon, vibrOffIcon, vibrOnIcon;
    Ref<SceneObject> settingsMenu;
};

} // namespace Game
