#pragma once

#include "foundation/prelude.h"

namespace Utils {

/// Guards a button against double presses: it ignores presses until the second frame after one.
class ButtonWrapper : public Component {
public:
    static void Describe(Table<ButtonWrapper> table);
    void UI_Do();

private:
    void OnEnable() override { Routines::Start(this, Unblock()); }
    Routine Unblock();

    EventList use;
    bool _blocked = true;
};

} // namespace Utils
