/*
 * Answers ray casts, sphere casts and sphere overlaps by running Bullet's queries with callbacks
 * that filter by layer and trigger. Filtered rejects objects before any exact test, Nearest keeps
 * the closest acceptable hit of a cast, and Overlapping gathers the colliders that touch a probe.
 * Cast and Overlap set up the callback, run the query and return what it gathered in engine types.
 */
#include "engine/physics/backend/queries.h"

#include <algorithm>

#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"

namespace Engine::Backend {
namespace {

/// Stands in for a cast without a limit.
constexpr float kFar = 1e4f;
/// A hit nearer than this is the surface that the cast starts on.
constexpr btScalar kOwnSurface = 1e-4;

template <class Callback>
class Filtered : public Callback {
public:
    explicit Filtered(QueryFilter filter) : _filter(filter) {}

    // This replaces Bullet's own test of groups and masks, so only the query's filter counts. The
    // cast relies on every object in the world belonging to a Shape.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Shape& shape = Shape::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & _filter.layers.bits) != 0 &&
               (!shape.isTrigger || _filter.triggers == Triggers::Include);
    }

private:
    QueryFilter _filter;
};

template <class Callback>
class Nearest : public Filtered<Callback> {
public:
    Nearest(QueryFilter filter, btScalar length) : Filtered<Callback>(filter), _length(length) {}

    std::optional<RaycastHit> hit;

protected:
    btScalar Consider(const btCollisionObject& object, btScalar fraction, const btVector3& point,
                      const btVector3& normal, bool isWorldNormal) {
        // At length 10 a fraction of 0.000005 is 0.00005 away and is passed over. The closest
        // fraction then stays as it was, so that surfaces behind it can still be found.
        if (fraction * _length > kOwnSurface) {
            const btVector3 worldNormal = isWorldNormal ? normal : object.getWorldTransform().getBasis() * normal;
            hit = RaycastHit{&Shape::Of(&object).Owner(), ToEngine(point), ToEngine(worldNormal),
                             static_cast<float>(fraction * _length)};
            // Bullet uses this as the cut-off for later candidates, so a farther hit does not
            // replace a nearer one.
            this->m_closestHitFraction = fraction;
        }
        return this->m_closestHitFraction;
    }

private:
    btScalar _length;
};

struct NearestToRay final : Nearest<btCollisionWorld::RayResultCallback> {
    using Nearest::Nearest;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isWorldNormal) override {
        // Bullet gives no point for a ray hit, so it is interpolated. `from` and `to` must be set
        // before the test runs.
        return Consider(*result.m_collisionObject, result.m_hitFraction, from.lerp(to, result.m_hitFraction),
                        result.m_hitNormalLocal, isWorldNormal);
    }

    btVector3 from, to;
};

struct NearestToSweep final : Nearest<btCollisionWorld::ConvexResultCallback> {
    using Nearest::Nearest;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool isWorldNormal) override {
        // Despite its name, Bullet's `m_hitPointLocal` is in world space here.
        return Consider(*result.m_hitCollisionObject, result.m_hitFraction, result.m_hitPointLocal,
                        result.m_hitNormalLocal, isWorldNormal);
    }
};

struct Overlapping final : Filtered<btCollisionWorld::ContactResultCallback> {
    using Filtered::Filtered;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // The probe can come as either of the pair.
        const btCollisionObject* other = (a->getCollisionObject() == &probe ? b : a)->getCollisionObject();
        // Bullet also reports points that are merely close, with a positive distance.
        if (point.getDistance() <= 0) colliders.push_back(&Shape::Of(other).Owner());
        return 0;
    }

    btCollisionObject probe;
    std::vector<Ref<Collider>> colliders;
};

btTransform At(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

} // namespace

std::optional<RaycastHit> Cast(World& world, const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    const btScalar length = std::min(maxDistance, kFar);
    const btVector3 direction = ToBullet(ray.direction);
    // Written this way round, the test also turns away a NaN distance. A zero direction could not
    // be normalised.
    if (!(length > 0) || direction.fuzzyZero()) return {};

    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = from + direction.normalized() * length;
    if (radius > 0) {
        const btSphereShape sphere(radius);
        NearestToSweep nearest(filter, length);
        // The distance of such a hit is how far the sphere's centre travels, not how far away the
        // touched point is.
        world.Collisions().convexSweepTest(&sphere, At(from), At(to), nearest);
        return nearest.hit;
    }
    NearestToRay nearest(filter, length);
    nearest.from = from;
    nearest.to = to;
    world.Collisions().rayTest(from, to, nearest);
    return nearest.hit;
}

std::vector<Ref<Collider>> Overlap(World& world, Vec3 centre, float radius, QueryFilter filter) {
    const Geometry sphere = Geometry::Sphere(radius);
    Overlapping found(filter);
    // The probe only borrows the shape, so `sphere` must outlive the test.
    found.probe.setCollisionShape(&*sphere);
    found.probe.setWorldTransform(At(ToBullet(centre)));
    world.Collisions().contactTest(&found.probe, found);

    std::vector<Ref<Collider>>& colliders = found.colliders;
    // A collider appears once per contact point, and `unique` drops only neighbours, hence the
    // sort. The order of the result carries no meaning of nearness.
    std::sort(colliders.begin(), colliders.end());
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    // `colliders` is a reference, so without the move the vector would be copied.
    return std::move(colliders);
}

} // namespace Engine::Backend
