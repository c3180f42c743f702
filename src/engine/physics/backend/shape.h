#pragma once

#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/backend/geometry.h"
#include "engine/physics/surface.h"

namespace Engine {
class Collider;
}

namespace Engine::Backend {

class Body;
class World;

/// One collider in the world. Every shape is a collision object of its own, so layers, materials and triggers work
/// per collider; its contacts are handed to the solver as contacts of its body.
class Shape {
public:
    Shape(World& world, Collider& owner);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    static Shape& Of(const btCollisionObject* object) { return *static_cast<Shape*>(object->getUserPointer()); }

    void SetGeometry(Geometry geometry);
    /// `offset` is relative to the body's object, or to the world when `body` is null.
    void Place(Body* body, const Pose& offset, int layer);
    /// Moves the collision object to where the body now is.
    void FollowBody();
    /// Takes the shape off its body and out of the broadphase until it is placed again.
    void Detach();

    /// `point` itself when it lies inside, or when the geometry is not convex.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Grows with every shape made: the one order in which pairs are solved and reported.
    std::uint64_t Id() const { return _id; }
    Collider& Owner() const { return _owner; }
    Body* GetBody() const { return _body; }
    bool IsDynamic() const;
    const Geometry& GetGeometry() const { return _geometry; }
    const btTransform& Offset() const { return _offset; }
    btCollisionObject& Object() { return _object; }

    Surface surface;
    bool isTrigger = false;

private:
    void LeaveBroadphase();

    World& _world;
    Collider& _owner;
    std::uint64_t _id;
    Geometry _geometry;
    btCollisionObject _object;
    Body* _body = nullptr;
    btTransform _offset = btTransform::getIdentity();
    int _layer = 0;
};

} // namespace Engine::Backend
