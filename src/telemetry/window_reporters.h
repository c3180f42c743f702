#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Reports its object as a screen for as long as it is switched on.
class WindowOpenAnal : public Component {
public:
    static void Describe(Table<WindowOpenAnal> table);

    /// Closes the window in favour of another, so that the screen below is not reported in between.
    void CloseSwitch();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string windowName;
    bool additive = false;          ///< It opens over the current screen.
    bool forceLevelMapData = false; ///< Names the level and the world even on the map.

    bool _switch = false;
};

/// Reports the pages of the main menu as screens.
class WindowMenuAnal : public Component {
public:
    static void Describe(Table<WindowMenuAnal> table);

private:
    void OnCreate() override;
    void ReportPage(int page) const;

    std::vector<std::string> windowsNames; ///< By page; empty for a page that reports itself.
};

/// For a button: reports an action on the current screen.
class WindowActionProvider : public Component {
public:
    static void Describe(Table<WindowActionProvider> table);

    void UI_RiseEvent();

private:
    std::string action;
    bool forceLevelMapData = false;
};

} // namespace Game
