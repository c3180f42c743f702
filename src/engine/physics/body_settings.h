#pragma once

#include "engine/core/math.h"

namespace Engine {

/// What a designer sets on a `Rigidbody`.
struct BodySettings {
    /// Kilograms, spread evenly over the volume of the body's colliders.
    float mass = 1;
    /// The share of the speed, and of the spin, that is lost per second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// 0 floats, and a negative value rises.
    float gravityScale = 1;
    /// Newtons along the world's axes, applied for as long as the body is dynamic.
    Vec3 constantForce{0};
    /// Moved only through its object or `MovePosition`; pushes dynamic bodies and is not pushed back.
    bool isKinematic = false;
    /// Moves along the world's x and y and turns about its z, nothing else.
    bool lockToPlane = false;
    bool freezeRotation = false;
};

} // namespace Engine
