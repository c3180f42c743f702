/*
 * Advances the simulation in equal sub-steps, each of which finds contacts, applies forces, solves
 * velocities, records touches, cuts strained links and moves the bodies. Contacts come from the
 * broadphase's pairs: solid ones go through the buried edge filter to the solver, while triggers
 * only leave an overlap in the touch list. The manifold list is rebuilt in each sub-step and
 * shared by the filter, the solver and the touches.
 */
#include "engine/physics/backend/world.h"

#include <algorithm>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/link.h"
#include "engine/physics/backend/shape.h"

namespace Engine::Backend {
namespace {

/// At 50 steps a second, a wheel at top speed moves less than half its radius in a sub-step: nothing tunnels.
constexpr int kSubSteps = 4;

Shape& ShapeOf(const btBroadphaseProxy* proxy) {
    return Shape::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The cache can hold pairs whose bounds have already parted.
bool BoundsOverlap(const btBroadphasePair& pair) {
    return TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax, pair.m_pProxy1->m_aabbMin,
                                pair.m_pProxy1->m_aabbMax);
}

bool Pushes(const Shape& a, const Shape& b) {
    // The solver looks up a manifold's batch through a dynamic body, so a pair without one must
    // not reach it.
    if (!a.IsDynamic() && !b.IsDynamic()) return false;
    return !a.GetBody() || !b.GetBody() || !a.GetBody()->Ignores(*b.GetBody());
}

bool Penetrates(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        // Contact points may exist at a small positive distance, where the shapes do not meet yet.
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

/// Bullet's own sizes clear megabytes before the first frame. What outgrows a pool comes from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int kPairs = 512;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPairs;
    return info;
}

} // namespace

bool World::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Two shapes without a body compare equal as null, so they never form a pair either.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && ShapeOf(a).GetBody() != ShapeOf(b).GetBody();
}

World::World() : _configuration(SmallPools()) {
    layerMasks.fill(~0u);
    // The callback is a global of Bullet's, shared by all worlds in the process.
    gContactAddedCallback = UseFaceNormal;
    // Contacts begin at the same distance whatever the size of the shapes.
    _dispatcher.setDispatcherFlags(0);
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
}

void World::Insert(btCollisionObject& object, int layer) {
    // Layer 3 becomes the group bit 8. The mask is copied here, so a later change to `layerMasks`
    // does not reach this object by itself.
    _collisions.addCollisionObject(&object, static_cast<int>(1u << layer), static_cast<int>(layerMasks.at(layer)));
    // Adding takes the bare bounds; updating widens them by Bullet's contact threshold.
    _collisions.updateSingleAabb(&object);
}

void World::Step(btScalar time) {
    _touches.BeginStep();
    _solver.BeginStep();
    for (Body* body : _bodies) body->BeginStep(time);
    for (Link* link : _links) link->BeginStep(time);
    for (int i = 1; i <= kSubSteps; ++i) SubStep(time / kSubSteps, i == kSubSteps);
    for (Body* body : _bodies) body->EndStep();
    _touches.EndStep();
}

void World::CancelSweeps() {
    for (Body* body : _bodies) body->CancelSweep();
}

void World::SubStep(btScalar time, bool isLast) {
    FindContacts(isLast);
    for (Body* body : _bodies) {
        if (body->IsDynamic()) body->ApplyForces(gravity, time);
    }
    // Contact impulses are known only after this, and the bodies move last so that they use the
    // solved velocities.
    _solver.Solve(_bodies, _links, _manifolds, _dispatcher, time);
    for (const btPersistentManifold* manifold : _manifolds) _touches.AddContacts(*manifold, isLast);
    CutStrainedLinks(time);
    for (Body* body : _bodies) body->Integrate(time);
}

void World::FindContacts(bool withTriggers) {
    _manifolds.clear();
    _collisions.computeOverlappingPairs();
    btOverlappingPairCache& cache = *_broadphase.getOverlappingPairCache();
    for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
        btBroadphasePair& pair = cache.getOverlappingPairArray()[i];
        Shape& a = ShapeOf(pair.m_pProxy0);
        Shape& b = ShapeOf(pair.m_pProxy1);
        const bool isTrigger = a.isTrigger || b.isTrigger;
        // Triggers are tested in the last sub-step alone, solid pairs in each one.
        const bool matters = (isTrigger ? withTriggers : Pushes(a, b)) && BoundsOverlap(pair);
        btPersistentManifold* manifold = matters ? Collide(pair) : nullptr;
        // The manifold has to be read before the pair is cleaned below, which frees it.
        if (manifold && isTrigger && Penetrates(*manifold)) _touches.AddOverlap(a, b);
        if (manifold && !isTrigger) _manifolds.push_back(manifold);
        // When the broadphase drops a pair is a matter of chance, so one that is not solved remembers nothing.
        if (!matters || isTrigger) cache.cleanOverlappingPair(pair, &_dispatcher);
    }

    _buriedEdges.Apply(_manifolds);
    std::erase_if(_manifolds, [](const btPersistentManifold* manifold) { return manifold->getNumContacts() == 0; });
    // Pairs arrive in the cache's order; sorting by id gives the solver an order that depends on
    // the shapes alone.
    std::ranges::sort(_manifolds, {}, [](const btPersistentManifold* manifold) {
        return std::pair(Shape::Of(manifold->getBody0()).Id(), Shape::Of(manifold->getBody1()).Id());
    });
}

btPersistentManifold* World::Collide(btBroadphasePair& pair) {
    btCollisionDispatcher::defaultNearCallback(pair, _dispatcher, _collisions.getDispatchInfo());
    _pairManifolds.resizeNoInitialize(0);
    if (pair.m_algorithm) pair.m_algorithm->getAllContactManifolds(_pairManifolds);
    return _pairManifolds.size() > 0 && _pairManifolds[0]->getNumContacts() > 0 ? _pairManifolds[0] : nullptr;
}

void World::CutStrainedLinks(btScalar time) {
    // Backwards, so that a link which leaves the list as it is cut does not shift those still to
    // be visited.
    for (size_t i = _links.size(); i-- > 0;) {
        if (_links[i]->Strain(time)) _links[i]->Cut();
    }
}

} // namespace Engine::Backend
