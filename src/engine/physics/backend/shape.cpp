/*
 * Ties a collider's geometry to a Bullet collision object that follows a body or stands in the
 * world by itself. Setting geometry takes the object out of the broadphase and placing it puts it
 * back, so a shape collides only after both. The broadphase handle doubles as the record of
 * whether the object is in.
 */
#include "engine/physics/backend/shape.h"

#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/world.h"

namespace Engine::Backend {

Shape::Shape(World& world, Collider& owner) : _world(world), _owner(owner), _id(world.NextShapeId()) {
    _object.setUserPointer(this);
}

Shape::~Shape() {
    Detach();
    // Touches hold bare pointers to shapes, so they have to be dropped before this one goes.
    _world.Touches().Forget(*this);
}

void Shape::SetGeometry(Geometry geometry) {
    LeaveBroadphase();
    _geometry = std::move(geometry);
    if (_body) _body->InvalidateMass();
    if (!_geometry) return;
    _object.setCollisionShape(&*_geometry);
    _object.setCollisionFlags(_geometry->isConcave() ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0);
}

void Shape::Place(Body* body, const Pose& offset, int layer) {
    const btTransform newOffset = ToBullet(offset);
    const bool isRegrouped = body != _body || layer != _layer;
    // Without a broadphase handle the shape goes on even if nothing else changed, as after
    // SetGeometry.
    if (!isRegrouped && newOffset == _offset && _object.getBroadphaseHandle()) return;

    // Which pairs the broadphase keeps depends on the body and the layer, so a change of either starts afresh.
    if (isRegrouped) {
        Detach();
        _body = body;
        _layer = layer;
        if (_body) _body->Add(*this);
    }
    if (_body) _body->InvalidateMass();
    _offset = newOffset;
    // The transform has to be current before insertion, which takes the first bounds from it.
    FollowBody();
    if (_geometry && !_object.getBroadphaseHandle()) _world.Insert(_object, _layer);
}

void Shape::FollowBody() {
    _object.setWorldTransform(_body ? _body->Transform() * _offset : _offset);
    if (_object.getBroadphaseHandle()) _world.Collisions().updateSingleAabb(&_object);
}

void Shape::Detach() {
    LeaveBroadphase();
    // The pointer is cleared before the body is told, so the shape already counts as loose during
    // Remove.
    if (_body) std::exchange(_body, nullptr)->Remove(*this);
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (!_geometry || !_geometry->isConvex()) return point;

    const btSphereShape probe(0);
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&probe, static_cast<const btConvexShape*>(&*_geometry), &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btQuaternion::getIdentity(), ToBullet(point));
    input.m_transformB = _object.getWorldTransform();
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // A distance of zero or less means that the point touches the shape or lies inside, where it
    // is its own answer.
    return closest.m_hasResult && closest.m_distance > 0 ? ToEngine(closest.m_pointInWorld) : point;
}

bool Shape::IsDynamic() const {
    return _body && _body->IsDynamic();
}

void Shape::LeaveBroadphase() {
    if (_object.getBroadphaseHandle()) _world.Collisions().removeCollisionObject(&_object);
}

} // namespace Engine::Backend
