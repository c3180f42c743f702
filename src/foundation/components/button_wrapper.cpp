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

// A click arrives before its frame's timer step and other calls after it, so the frames are counted, not the steps.
void ButtonWrapper::UnblockLater(Ref<ButtonWrapper> self, std::int64_t frame) {
    TimerExtension::NextFrame([self, frame] {
        if (Time::FrameCount() < frame) return UnblockLater(self, frame);
        if (self) self->_blocked = false;
    });
}

void ButtonWrapper::UI_Do() {
    constexpr int kBlockedFrames = 2;
    if (std::exchange(_blocked, true)) return;
    UnblockLater(this, Time::FrameCount() + kBlockedFrames);
    use.Invoke();
}

} // namespace Utils
