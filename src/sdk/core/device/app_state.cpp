/*
 * Turns one source of foreground and background news into the static events of AppState.
 * Initialize picks the source, the native listener if the platform has one and else a focus
 * component on the host, and forwards both of its events.
 */
#include "sdk/core/device/app_state.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "platform/device.h"
#include "platform/services/native_device.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

IAppStateListener& CreateListener(Engine::SceneObject& host) {
    Platform::Services::INativeAppState* native = Platform::Services::NativeAppState();
    if (!native) return *host.Add<AppStateListenerFocus>();
    static AppStateListenerAndroid listener(*native);
    return listener;
}

} // namespace

void AppState::Initialize(Engine::SceneObject& host) {
    static bool isListening = false;
    // The exchange yields false on the first call and true on later ones, so a repeated call adds
    // no second listener and no change is told twice.
    if (std::exchange(isListening, true)) return;

    IAppStateListener& listener = CreateListener(host);
    listener.OnAppForeground.SubscribeUnowned([] { OnForeground(); });
    listener.OnAppBackground.SubscribeUnowned([] { OnBackground(); });
}

AppStateListenerAndroid::AppStateListenerAndroid(Platform::Services::INativeAppState& native) {
    native.SetCallback(
        [this] {
            Corvuna::Logger().LogInfo("AppStateListenerAndroid: App state: Foreground");
            OnAppForeground();
        },
        [this] {
            Corvuna::Logger().LogInfo("AppStateListenerAndroid: App state: Background");
            OnAppBackground();
        });
}

void AppStateListenerFocus::OnCreate() {
    Platform::Device::FocusChanged.Subscribe(
        this, [this](bool isFocused) { isFocused ? OnAppForeground() : OnAppBackground(); });
}

} // namespace CorvunaSDK
