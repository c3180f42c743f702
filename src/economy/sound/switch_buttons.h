#pragma once

#include "foundation/prelude.h"

namespace Game {

/// A button for a stored on-off setting.
class SwitchButton : public Component {
public:
    /// One such setting.
    struct Setting {
        const char* key;  ///< The preference: 1 while it is off.
        const char* name; ///< In screen reports.
        void (*setOff)(bool off);

        bool IsOff() const;
        /// Stores the opposite, without applying it.
        void Flip() const;
        void Apply() const { setOff(IsOff()); }
    };

    static void Describe(Table<SwitchButton> table);
    void UI_Use();

protected:
    explicit SwitchButton(const Setting& setting) : _setting(setting) {}

private:
    void OnCreate() override { UpdateState(); }
    void UpdateState();

    EventList onActive, onDisable;
    const Setting& _setting;
};

class SoundButton : public SwitchButton {
public:
    SoundButton() : SwitchButton(SoundOff) {}
    static void UpdateStateStatic() { SoundOff.Apply(); }

    static const Setting SoundOff;
};

class VibroButton : public SwitchButton {
public:
    VibroButton() : SwitchButton(VibroOff) {}
    static void UpdateStateStatic() { VibroOff.Apply(); }

    static const Setting VibroOff;
};

} // namespace Game
