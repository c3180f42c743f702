/*
 * Finds event assets by name below one settings folder, and describes Invoke as a method so that
 * event lists can call it.
 */
#include "foundation/events/scriptable_event.h"

namespace Utils::CustomEvents {
namespace {

constexpr const char* kFolder = "Events/";

} // namespace

void ScriptableEvent::Describe(Table<ScriptableEvent> table) {
    table.Method<&ScriptableEvent::Invoke>("Invoke");
}

Shared<ScriptableEvent> ScriptableEvent::Load(const std::string& name) {
    // The name "Win" asks for "Events/Win".
    return Assets::Settings<ScriptableEvent>(kFolder + name);
}

Shared<ScriptableEventBus> ScriptableEventBus::Load(const std::string& name) {
    return Assets::Settings<ScriptableEventBus>(kFolder + name);
}

} // namespace Utils::CustomEvents
