/*
 * Drives a component's life by comparing the state its switches ask for with the one recorded.
 * Enabling and destroying both lead to `Refresh`, which makes the callbacks for the difference, so
 * a call that changes nothing is harmless.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) Refresh();
}

void Component::Refresh() {
    const auto isPresent = [this] { return !_destroying && _owner->IsActiveInHierarchy(); };
    if (!_created && isPresent()) {
        _created = true;
        Guarded([this] { OnCreate(); });
    }
    // Presence is asked again because `OnCreate` may have deactivated the object or destroyed the
    // component.
    const bool on = _enabled && isPresent();
    // `_on` changes before the callback runs, so a nested `Refresh` does not repeat it.
    if (on == std::exchange(_on, on)) return;
    if (on) Scheduler::SwitchedOn(*this);
    Guarded([this, on] { on ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    Scheduler::DestroyLater(*this);
}

void Component::DestroyNow() {
    if (_destroying) return;
    NotifyDestroyed();
    Expire();
    auto& siblings = _owner->_components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Ownership is handed over first, since erasing the slot would otherwise delete this component
    // while its method runs.
    Scheduler::Bury(std::move(*self));
    siblings.erase(self);
    SceneObject::TouchTree();
}

void Component::NotifyDestroyed() {
    // Setting `_destroying` makes `Refresh` see the component as absent, so `OnDisable` comes
    // before `OnDestroy`.
    if (std::exchange(_destroying, true) || !_created) return;
    Refresh();
    Guarded([this] { OnDestroy(); });
}

void Component::WatchMoves() {
    _owner->_movesWatched = true;
}

void Component::LogFailure(const std::exception& error) const {
    Log::Error("{} on {}: {}", _type->name, _owner->Path(), error.what());
}

} // namespace Engine
