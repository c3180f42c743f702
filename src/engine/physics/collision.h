#pragma once

#include <span>

#include "engine/core/math.h"

// The callbacks come after each physics step, to the switched-on components of the collider's object and of its body's
// object. They may switch off, re-parent or destroy anything.
namespace Engine {

class Collider;

/// Where two colliders touch, in world space.
struct ContactPoint {
    Vec3 point{0};
    /// Points from the other collider to the one that is told.
    Vec3 normal{0};
};

/// One step of the contact between two colliders; valid during the callback only.
struct Collision {
    Collider& other;
    /// What the told side received over the whole step, in newton-seconds.
    Vec3 impulse;
    /// The most loaded one first.
    std::span<const ContactPoint> contacts;
};

/// For a component that wants to hear of contacts. One of the two colliders belongs to a dynamic body.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// Every step after the first.
    virtual void OnCollisionStay(const Collision&) {}

protected:
    ~ICollisionListener() = default;
};

/// For a component on either side of a trigger overlap. One of the two colliders has a body, perhaps a kinematic one.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when `other` is switched off or destroyed inside, unless the whole scene is going.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// For a component on the object that owns a joint; the connected body is not told.
class IJointListener {
public:
    /// The joint is already destroyed.
    virtual void OnJointBreak(float breakForce) = 0;

protected:
    ~IJointListener() = default;
};

} // namespace Engine
