#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collision.h"

namespace Engine {
namespace Backend {
class Shape;
class TouchList;
} // namespace Backend
class Component;
class Joint;
class SceneObject;

/// Calls the listeners of collision.h. The notices are copied out of the back end first and hold only `Ref`s, so a
/// listener is free to change the scene.
class Notifier {
public:
    void AddTouches(const Backend::TouchList& touches);
    /// For a shape that is about to go: it leaves the triggers that it is in.
    void AddExits(const Backend::TouchList& touches, const Backend::Shape& leaving);
    void AddBreak(Joint& joint);
    /// From inside a callback this does nothing: the delivery under way takes the new notices too.
    void Deliver();

private:
    enum class Kind { CollisionEnter, CollisionStay, TriggerEnter, TriggerStay, TriggerExit };

    struct Notice {
        Kind kind;
        Ref<Collider> told, other;
        Vec3 impulse{0};
        std::size_t firstContact = 0, contactCount = 0;
    };

    void Deliver(Notice notice);
    void Deliver(Joint& broken);
    void Tell(const SceneObject& object, const Notice& notice);
    template <class Listener, class Call>
    void ForEachListener(const SceneObject& object, Call call);

    std::vector<Notice> _notices;
    std::vector<ContactPoint> _contacts;
    std::vector<Ref<Joint>> _breaks;
    std::vector<Ref<Component>> _listeners;
    bool _isDelivering = false;
};

} // namespace Engine
