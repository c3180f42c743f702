#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The button that switches all sound off and on.
class SoundButton : public Component {
public:
    static void Describe(Table<SoundButton> table);

    static bool SoundOff();
    /// Stores the opposite setting, without applying it.
    static void Flip();
    /// Applies the stored setting.
    static void UpdateStateStatic();

    void UI_Use();

private:
    void OnCreate() override { UpdateState(); }
    void UpdateState();

    EventList onActive, onDisable;
};

/// The same for vibration.
class VibroButton : public Component {
public:
    static void Describe(Table<VibroButton> table);

    static bool VibroOff();
    static void Flip();
    static void UpdateStateStatic();

    void UI_Use();

private:
    void OnCreate() override { UpdateState(); }
    void UpdateState();

    EventList onActive, onDisable;
};

} // namespace Game
