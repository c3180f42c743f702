#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace CorvunaSDK {

/// Whether the application is in the foreground, as the system's own listener tells it.
class AppState {
public:
    static inline Engine::Event<> OnForeground;
    static inline Engine::Event<> OnBackground;

    /// Starts listening; the entry object calls it.
    static void Initialize();
};

/// The engine's focus and pause callbacks, for services that are no components.
class IAppEventsDispatcher {
public:
    virtual ~IAppEventsDispatcher() = default;

    Engine::Event<bool> OnFocus;
    Engine::Event<bool> OnPause;
    /// The last event; all three are cleared after it.
    Engine::Event<> OnDispatcherDestroy;
};

class AppEventsDispatcher final : public Engine::Component, public IAppEventsDispatcher {
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace CorvunaSDK
