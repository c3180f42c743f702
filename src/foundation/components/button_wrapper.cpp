/*
 * Passes a press on to `use` unless the blocked flag is set. Enabling the component starts
 * `Unblock`, which clears the flag, and each accepted press sets it again for two frames.
 */
#include "foundation/components/button_wrapper.h"

#include "foundation/timer_extension.h"
#include "game/flow/game_manager.h"

namespace Utils {

void ButtonWrapper::Describe(Table<ButtonWrapper> table) {
    table.Field<&ButtonWrapper::use>("use");
    table.Method<&ButtonWrapper::UI_Do>("UI_Do");
}

Routine ButtonWrapper::Unblock() {
    constexpr int kFirstLevelFrames = 10;
    if (Game::GameManager::CurrentLevelID == 0) co_await WaitFrames(kFirstLevelFrames);
    _blocked = false;
}

void ButtonWrapper::UI_Do() {
    // Set before `use` runs, so a press raised from within its handlers is ignored too.
    if (std::exchange(_blocked, true)) return;
    const auto unblock = [self = Ref(this)] {
        if (self) self->_blocked = false;
    };
    TimerExtension::NextFrame([unblock] { TimerExtension::NextFrame(unblock); });
    use.Invoke();
}

} // namespace Utils
