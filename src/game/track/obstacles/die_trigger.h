#pragma once

#include "engine/physics/collision.h"
#include "foundation/events/scriptable_event.h"

namespace Game::Obstacles {

/// A trigger that fails the ride, once.
class DieTrigger : public Component, public ITriggerListener {
public:
    static inline Event<> DieTriggerEvent;

    static void Describe(Table<DieTrigger> table);

private:
    void OnTriggerEnter(Collider& other) override;

    Shared<Utils::CustomEvents::ScriptableEvent> restartEvent;
    bool onlyPlayerBlock = true; ///< Otherwise any part of the vehicle sets it off.
    Ref<SceneObject> effect;     ///< A template to show where the vehicle came in.

    bool _work = false;
};

} // namespace Game::Obstacles
