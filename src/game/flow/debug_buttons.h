#pragma once

#include "foundation/prelude.h"

namespace Game::DebugStuff {

/// Switches its object off unless this is a debug build. The testers' shortcuts below stand under one.
class DebugBuildOnly : public Component {
    void OnEnable() override;
};

class AddMoneyButton : public Component {
public:
    static void Describe(Table<AddMoneyButton> table);
    static void UI_AddMoney();
};

class FinishButton : public Component {
public:
    static void Describe(Table<FinishButton> table);
    static void Finish();
};

class NextLevelBut : public Component {
public:
    static void Describe(Table<NextLevelBut> table);
    static void UI_NextLevel();
};

class NextMapButton : public Component {
public:
    static void Describe(Table<NextMapButton> table);
    static void UI_NextMap();
};

} // namespace Game::DebugStuff
