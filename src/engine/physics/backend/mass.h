#pragma once

#include <span>

#include <LinearMath/btTransform.h>

namespace Engine::Backend {

class Shape;

struct MassProperties {
    /// The centre of mass and the axes that `inertia` is about, relative to the body's object.
    btTransform frame;
    btVector3 inertia;
};

/// Spreads `mass` over the solid shapes by the volume of their bounds; a body without any turns like a unit cube.
/// The frame takes the principal axes, or the world's axes when the object's `worldRotation` is given.
MassProperties ComputeMass(std::span<Shape* const> shapes, btScalar mass, const btMatrix3x3* worldRotation);

} // namespace Engine::Backend
