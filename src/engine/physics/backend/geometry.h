#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include "engine/physics/backend/convert.h"

namespace Engine::Backend {

/// A collision volume at its final size, centred on its own origin. Degenerate sizes are raised to a tiny minimum.
class Geometry {
public:
    Geometry() = default;

    static Geometry Box(Vec3 size);
    static Geometry Sphere(float radius);
    /// `height` runs from tip to tip along `axis` (0 to 2).
    static Geometry Capsule(float radius, float height, int axis);
    static Geometry Hull(std::span<const Vec3> points, Vec3 scale);
    static Geometry Triangles(std::span<const Vec3> points, std::span<const std::vector<std::uint32_t>> indexLists,
                              Vec3 scale);

    /// False for a mesh without triangles.
    explicit operator bool() const { return _shape != nullptr; }
    btCollisionShape& operator*() const { return *_shape; }
    btCollisionShape* operator->() const { return _shape.get(); }

private:
    explicit Geometry(std::unique_ptr<btCollisionShape> shape) : _shape(std::move(shape)) {}

    std::vector<btVector3> _points;
    std::vector<int> _indices;
    std::unique_ptr<btStridingMeshInterface> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
};

} // namespace Engine::Backend
