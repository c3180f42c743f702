#pragma once

#include "foundation/prelude.h"

namespace Utils::CustomEvents {

class ScriptableEvent;

/// Runs its wired reactions whenever an event asset is raised while it is switched on.
class EventHandler : public Component {
public:
    static void Describe(Table<EventHandler> table);

private:
    void OnEnable() override;
    void OnDisable() override;

    Shared<ScriptableEvent> event;
    EventList OnEvent;
};

} // namespace Utils::CustomEvents
