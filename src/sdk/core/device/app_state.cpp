#include "sdk/core/device/app_state.h"

#include "platform/device.h"
#include "platform/services/native_device.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {

void AppState::Initialize() {
    Platform::Services::NativeAppState().SetCallback(
        [] {
            Corvuna::Logger().LogInfo("AppStateListenerAndroid: App state: Foreground");
            OnForeground();
        },
        [] {
            Corvuna::Logger().LogInfo("AppStateListenerAndroid: App state: Background");
            OnBackground();
        });
}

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
