/*
 * Builds Bullet collision shapes from engine sizes and points, each wrapped in a Geometry that
 * owns whatever the shape refers to. Sizes that would vanish are raised to a minimum, while hulls
 * and meshes have `scale` baked into their points. A hull without points or a mesh without a full
 * triangle comes back empty, so test the result before dereferencing it.
 */
#include "engine/physics/backend/geometry.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace Engine::Backend {
namespace {

constexpr float kMinSize = 1e-4f;
/// Edges are rounded by this much. More would leave a groove between two boxes that lie end to end.
constexpr btScalar kMargin = 0.004;

} // namespace

Geometry Geometry::Box(Vec3 size) {
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size) / 2.0f, kMinSize)));
    box->setMargin(std::min(box->getMargin(), kMargin));
    return Geometry(std::move(box));
}

Geometry Geometry::Sphere(float radius) {
    return Geometry(std::make_unique<btSphereShape>(std::max(radius, kMinSize)));
}

Geometry Geometry::Capsule(float radius, float height, int axis) {
    radius = std::max(radius, kMinSize);
    // Bullet wants the length between the centres of the caps: radius 0.5 and height 2 leave a
    // shaft of 1. A height below the diameter gives nearly a sphere.
    const float shaft = std::max(height - 2 * radius, kMinSize);
    if (axis == 0) return Geometry(std::make_unique<btCapsuleShapeX>(radius, shaft));
    if (axis == 2) return Geometry(std::make_unique<btCapsuleShapeZ>(radius, shaft));
    return Geometry(std::make_unique<btCapsuleShape>(radius, shaft));
}

Geometry Geometry::Hull(std::span<const Vec3> points, Vec3 scale) {
    if (points.empty()) return {};
    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off the update of the bounds, so `recalcLocalAabb` has to follow the last
    // point.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return Geometry(std::move(hull));
}

Geometry Geometry::Triangles(std::span<const Vec3> points, std::span<const std::vector<std::uint32_t>> indexLists,
                             Vec3 scale) {
    Geometry geometry;
    for (const auto& list : indexLists) geometry._indices.insert(geometry._indices.end(), list.begin(), list.end());
    const int triangleCount = static_cast<int>(geometry._indices.size() / 3);
    if (triangleCount == 0) return {};

    geometry._points.reserve(points.size());
    // Bullet's vertex array only points into these buffers, so the Geometry keeps them. Moving a
    // Geometry hands the buffers over without relocating them, and the pointers stay good.
    for (const Vec3& point : points) geometry._points.push_back(ToBullet(point * scale));
    geometry._triangles = std::make_unique<btTriangleIndexVertexArray>(
        triangleCount, geometry._indices.data(), static_cast<int>(3 * sizeof(int)), static_cast<int>(points.size()),
        geometry._points.front().m_floats, static_cast<int>(sizeof(btVector3)));
    // A quantised tree takes a quarter of the room of a plain one, and contacts are found as fast.
    constexpr bool kQuantized = true;
    geometry._shape = std::make_unique<btBvhTriangleMeshShape>(geometry._triangles.get(), kQuantized);
    return geometry;
}

} // namespace Engine::Backend
