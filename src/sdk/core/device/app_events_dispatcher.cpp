/*
 * Relays the platform's focus and pause changes to its own events, and on destruction raises the
 * farewell event before clearing all three, so its subscribers still hear it.
 */
#include "sdk/core/device/app_events_dispatcher.h"

#include "platform/device.h"

namespace CorvunaSDK {

void AppEventsDispatcher::OnCreate() {
    Platform::Device::FocusChanged.Subscribe(this, [this](bool isFocused) { OnFocus(isFocused); });
    Platform::Device::PauseChanged.Subscribe(this, [this](bool isPaused) { OnPause(isPaused); });
}

void AppEventsDispatcher::OnDestroy() {
    OnDispatcherDestroy();
    OnFocus.Clear();
    OnPause.Clear();
    OnDispatcherDestroy.Clear();
}

} // namespace CorvunaSDK
