#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/notifier.h"

namespace Engine {
namespace Backend {
class World;
}
class Collider;
class Joint;
class Rigidbody;

/// Keeps the scene and the back end in step. For the physics components only; the game uses `Physics`.
class Simulation {
public:
    static Simulation& Get() { return Immortal<Simulation>(); }

    Simulation();
    ~Simulation();

    /// Carries into the world what has changed in the scene. It costs nothing for what has not.
    void ReadScene();
    /// One fixed step, then the callbacks.
    void Step();
    /// Gives the bodies' objects their poses; interpolated ones get that at `fraction` of the last step.
    void WriteScene(float fraction);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void InvalidateBodyOrder() { _isBodyOrderStale = true; }
    /// Has the next `ReadScene` look at it.
    void Queue(Rigidbody& body);
    void Queue(Collider& collider);

    Backend::World& World() const { return *_world; }
    Notifier& Notices() { return _notifier; }

private:
    void SortBodies();

    std::unique_ptr<Backend::World> _world;
    Notifier _notifier;
    /// Outer bodies come before those nested in them, because moving an object moves its children.
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<Joint>> _joints;
    std::vector<Ref<Rigidbody>> _queuedBodies;
    std::vector<Ref<Collider>> _queuedColliders;
    bool _isBodyOrderStale = false;
};

} // namespace Engine
