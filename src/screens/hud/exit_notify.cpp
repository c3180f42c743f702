/*
 * Switches the dot on the live button, if there is one, and stores the state, from which a button
 * created later switches its own dot on.
 */
#include "screens/hud/exit_notify.h"

#include "platform/prefs.h"

namespace Game {
namespace {

constexpr const char* kSaveKey = "NotifyExit";

} // namespace

void ExitNotify::Describe(Table<ExitNotify> table) {
    table.Required<&ExitNotify::notifyObj>("notifyObj");
}

void ExitNotify::Notify(bool active) {
    if (_instance) _instance->notifyObj->SetActive(active);
    Platform::Prefs::SetInt(kSaveKey, active ? 1 : 0);
}

void ExitNotify::OnCreate() {
    _instance = this;
    if (Platform::Prefs::GetInt(kSaveKey) == 1) notifyObj->SetActive(true);
}

} // namespace Game
