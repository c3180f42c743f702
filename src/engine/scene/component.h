#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;
struct TypeInfo;
template <class T>
class Table;

/// A behaviour attached to a scene object. Its life: created, switched on, first run, updates, switched off,
/// destroyed. An exception in any of these is logged with the object's path, and the frame goes on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    const TypeInfo& Type() const { return *_type; }

    /// The component's own switch; it is on while this is set and its object is active in the hierarchy.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsOn() const { return _on; }
    bool IsCreated() const { return _created; }

    /// Removes the component at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs `callback`, logging an exception with this component's type and path.
    template <class Callback>
    void Guarded(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

protected:
    /// Once, when its object first becomes active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update of any kind.
    virtual void OnFirstRun() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything destroyed with it can still be reached.
    virtual void OnDestroy() {}
    /// Its object, or one above, got another parent. Only for a component that was created.
    virtual void OnParentChanged() {}
    /// After `WatchMoves`: the world pose of its object went out of date, which it does once until it is read again,
    /// or the object changed its layer. Only take note here; do not read poses or change the tree.
    virtual void OnMoved() {}
    void WatchMoves();

private:
    friend class SceneObject;
    friend class Scheduler;

    enum Pass : std::uint8_t { kFixedPass = 1, kUpdatePass = 2, kLatePass = 4 };

    /// Override the updates that are needed; a component that leaves one alone drops out of that pass.
    virtual void FixedUpdate() { _idlePasses |= kFixedPass; }
    virtual void Update() { _idlePasses |= kUpdatePass; }
    virtual void LateUpdate() { _idlePasses |= kLatePass; }

    /// Makes the creation and switching calls that the object's and the component's switches now ask for.
    void Refresh();
    void NotifyDestroyed();
    void LogFailure(const std::exception& error) const;

    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true, _created = false, _on = false, _hasRun = false, _destroying = false;
    std::uint8_t _idlePasses = 0, _listedPasses = 0;
};

} // namespace Engine
