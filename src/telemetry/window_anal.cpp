/*
 * Keeps a stack of open screens and sends an event for each one shown and each action taken.
 * Actions go to the last screen shown, which closing the final one does not reset.
 */
#include "telemetry/window_anal.h"

#include "game/flow/game_manager.h"
#include "sdk/analytics/common_events.h"

namespace Game {
namespace {

using CorvunaSDK::CommonEvents;

struct LevelData {
    std::optional<int> number;
    CorvunaSDK::Properties data;
};

LevelData CurrentLevelData(bool force) {
    if (!GameManager::LevelLoaded && !force) return {};
    // Both indices count from 0 and are reported from 1.
    return {GameManager::CurrentLevelID + 1, {{"map_number", GameManager::CurrentMap + 1}}};
}

} // namespace

void WindowAnal::NotifyShowWindow(const std::string& name, bool additive, bool forceLevelData) {
    if (!additive) WindowsQueue.clear();
    WindowsQueue.push_back(name);
    _currentWindow = name;
    const LevelData level = CurrentLevelData(forceLevelData);
    CommonEvents::SendScreenShow(name, level.number, level.data);
}

void WindowAnal::NotifyActionWindow(const std::string& action, bool forceLevelData) {
    const LevelData level = CurrentLevelData(forceLevelData);
    CommonEvents::SendScreenAction(_currentWindow, action, level.number, level.data);
}

void WindowAnal::CloseWindow(bool switched) {
    if (WindowsQueue.empty()) return;
    WindowsQueue.pop_back();
    if (switched || WindowsQueue.empty()) return;

    // Taken off first because `NotifyShowWindow` pushes it again: closing C in A, B, C leaves A,
    // B, not A, B, B.
    const std::string below = std::move(WindowsQueue.back());
    WindowsQueue.pop_back();
    NotifyShowWindow(below, true, false);
}

} // namespace Game
