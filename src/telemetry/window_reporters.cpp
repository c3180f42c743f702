/*
 * Turns component events into calls to `WindowAnal`: enabling and disabling an object opens and
 * closes a screen, a change of menu page shows one, and a button's method reports an action. What
 * they send comes from the fields set in content.
 */
#include "telemetry/window_reporters.h"

#include "screens/menu/menu_controller.h"
#include "telemetry/window_anal.h"

namespace Game {

void WindowOpenAnal::Describe(Table<WindowOpenAnal> table) {
    table.Required<&WindowOpenAnal::windowName>("windowName");
    table.Field<&WindowOpenAnal::additive>("additive");
    table.Field<&WindowOpenAnal::forceLevelMapData>("forceLevelMapData");
    table.Method<&WindowOpenAnal::CloseSwitch>("CloseSwitch");
}

void WindowOpenAnal::OnEnable() {
    WindowAnal::NotifyShowWindow(windowName, additive, forceLevelMapData);
}

void WindowOpenAnal::OnDisable() {
    // The exchange also resets the flag, so that the next ordinary disable closes the window
    // again.
    if (!std::exchange(_switch, false)) WindowAnal::CloseWindow(false);
}

void WindowOpenAnal::CloseSwitch() {
    // Set before the object is switched off, so that `OnDisable` leaves the closing to the call
    // below; otherwise the stack would lose two screens.
    _switch = true;
    Owner().SetActive(false);
    WindowAnal::CloseWindow(true);
}

void WindowMenuAnal::Describe(Table<WindowMenuAnal> table) {
    table.Field<&WindowMenuAnal::windowsNames>("windowsNames");
}

void WindowMenuAnal::OnCreate() {
    MenuController::ChangePageEvent.Subscribe(this, &WindowMenuAnal::ReportPage);
}

void WindowMenuAnal::ReportPage(int page) const {
    // Pages outside the list or without a name leave the current screen as it is.
    if (page < 0 || page >= std::ssize(windowsNames) || windowsNames[page].empty()) return;
    WindowAnal::NotifyShowWindow(windowsNames[page], false, false);
}

void WindowActionProvider::Describe(Table<WindowActionProvider> table) {
    table.Required<&WindowActionProvider::action>("action");
    table.Field<&WindowActionProvider::forceLevelMapData>("forceLevelMapData");
    table.Method<&WindowActionProvider::UI_RiseEvent>("UI_RiseEvent");
}

void WindowActionProvider::UI_RiseEvent() {
    WindowAnal::NotifyActionWindow(action, forceLevelMapData);
}

} // namespace Game
