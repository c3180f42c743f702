/*
 * Keeps shapes that slide over a surface from catching on its inner edges, in two stages. While
 * Bullet adds a contact, the callback swaps a nearly face-on normal for the triangle's own. Once
 * the contacts of a sub-step are known, the filter compares them shape by shape and removes those
 * that a deeper contact already covers.
 */
#include "engine/physics/backend/seams.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/backend/shape.h"

namespace Engine::Backend {
namespace {

/// Cosines of 35 and of 2 degrees.
constexpr btScalar kFaceOn = 0.82;
constexpr btScalar kParallel = 0.9994;
/// How far an edge may stand out of a surface and still count as part of it.
constexpr btScalar kFlush = 0.005;

} // namespace

bool UseFaceNormal(btManifoldPoint& point, const btCollisionObjectWrapper* convex, int, int,
                   const btCollisionObjectWrapper* other, int, int) {
    if (other->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;

    const btVector3* corners = static_cast<const btTriangleShape*>(other->getCollisionShape())->m_vertices1;
    btVector3 normal = other->getWorldTransform().getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (normal.fuzzyZero()) return false;
    normal.normalize();
    if (normal.dot(point.m_normalWorldOnB) < 0) normal = -normal;
    if (normal.dot(point.m_normalWorldOnB) < kFaceOn) return false;

    if (convex->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar radius = static_cast<const btSphereShape*>(convex->getCollisionShape())->getRadius();
        point.m_positionWorldOnA = convex->getWorldTransform().getOrigin() - normal * radius;
        point.m_localPointA = convex->getWorldTransform().invXform(point.m_positionWorldOnA);
    }
    point.m_normalWorldOnB = normal;
    // The depth stays as found: with a distance of -0.01, the point on the triangle lies 0.01
    // along the normal from the one on the shape.
    point.m_positionWorldOnB = point.m_positionWorldOnA - normal * point.getDistance();
    point.m_localPointB = other->getWorldTransform().invXform(point.m_positionWorldOnB);
    return true;
}

void BuriedEdgeFilter::Apply(std::span<btPersistentManifold* const> manifolds) {
    _sides.clear();
    for (btPersistentManifold* manifold : manifolds) {
        const Shape& a = Shape::Of(manifold->getBody0());
        const Shape& b = Shape::Of(manifold->getBody1());
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = manifold->getContactPoint(i);
            if (a.IsDynamic()) _sides.push_back({a.Id(), &point, point.m_normalWorldOnB, point.m_positionWorldOnB});
            // Bullet's normal points towards the first shape, so the second sees it reversed.
            if (b.IsDynamic()) _sides.push_back({b.Id(), &point, -point.m_normalWorldOnB, point.m_positionWorldOnA});
        }
    }
    std::ranges::sort(_sides, {}, &Side::shapeId);

    _buried.clear();
    for (const Side& edge : _sides) {
        const auto first = std::ranges::lower_bound(_sides, edge.shapeId, {}, &Side::shapeId);
        const auto last = std::ranges::upper_bound(_sides, edge.shapeId, {}, &Side::shapeId);
        // The edge is among the candidates itself, but cannot bury itself because the depth
        // comparison is strict.
        if (std::any_of(first, last, [&](const Side& surface) { return Buries(surface, edge); })) {
            _buried.push_back(edge.contact);
        }
    }
    if (_buried.empty()) return;

    // Marking comes before removal, since removing a point moves the last one into its slot, and
    // the collected pointers would then name the wrong contacts.
    for (btManifoldPoint* point : _buried) point->setDistance(BT_LARGE_FLOAT);
    for (btPersistentManifold* manifold : manifolds) {
        // Backwards, so that a point moved into a freed slot has already been checked.
        for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
            if (manifold->getContactPoint(i).getDistance() == BT_LARGE_FLOAT) manifold->removeContactPoint(i);
        }
    }
}

// Say the surface has normal (0, 1, 0) and distance -0.01, the edge normal (0.8, 0.6, 0) and
// distance -0.004. The alignment of 0.6 is in range, so an edge point 0.002 above the surface is
// buried, while one at 0.006 stays. Nearly parallel contacts never bury each other.
bool BuriedEdgeFilter::Buries(const Side& surface, const Side& edge) {
    const btScalar alignment = surface.normal.dot(edge.normal);
    return alignment > -kFlush && alignment < kParallel &&
           surface.contact->getDistance() < edge.contact->getDistance() &&
           surface.normal.dot(edge.pointOnOther - surface.pointOnOther) < kFlush;
}

} // namespace Engine::Backend
