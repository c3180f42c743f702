/*
 * Subscribes under `this` on enabling and removes that same key on disabling, so the two must stay
 * paired; without an event asset both do nothing.
 */
#include "foundation/events/event_handler.h"

#include "foundation/events/scriptable_event.h"

namespace Utils::CustomEvents {

void EventHandler::Describe(Table<EventHandler> table) {
    table.Required<&EventHandler::event>("event");
    table.Field<&EventHandler::OnEvent>("OnEvent");
}

void EventHandler::OnEnable() {
    if (event) event->OnInvoke.Subscribe(this, [this] { OnEvent.Invoke(); });
}

void EventHandler::OnDisable() {
    if (event) event->OnInvoke.Unsubscribe(this);
}

} // namespace Utils::CustomEvents
