#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Platform::Services {
class INativeAppState;
}

namespace CorvunaSDK {

/// Tells when the application leaves the foreground and when it comes back.
class AppState {
public:
    static inline Engine::Event<> OnForeground;
    static inline Engine::Event<> OnBackground;

    /// Starts a listener unless one runs: the system's own, or where there is none, one for the focus on `host`.
    static void Initialize(Engine::SceneObject& host);
};

class IAppStateListener {
public:
    virtual ~IAppStateListener() = default;

    Engine::Event<> OnAppForeground;
    Engine::Event<> OnAppBackground;
};

/// Passes on what the system's own listener tells.
class AppStateListenerAndroid final : public IAppStateListener {
public:
    /// `native` keeps calling it, so it must live as long as the process.
    explicit AppStateListenerAndroid(Platform::Services::INativeAppState& native);
};

/// Takes a loss of the focus for a trip to the background.
class AppStateListenerFocus final : public Engine::Component, public IAppStateListener {
    void OnCreate() override;
};

} // namespace CorvunaSDK
