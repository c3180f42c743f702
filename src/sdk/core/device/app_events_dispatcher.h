#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace CorvunaSDK {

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
