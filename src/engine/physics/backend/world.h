#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/backend/convert.h"
#include "engine/physics/backend/seams.h"
#include "engine/physics/backend/solver.h"
#include "engine/physics/backend/touches.h"

namespace Engine::Backend {

/// Holds the shapes, bodies and links, which add and remove themselves, and steps them.
///
/// A step visits only bodies and the pairs they are in, so static shapes cost nothing. Everything is visited in the
/// order it was made, never in the broadphase's, which depends on addresses.
class World {
public:
    static constexpr int kLayerCount = 32;

    World();

    /// Every link must have a dynamic body at one end at least.
    void Step(btScalar time);
    /// Leaves the kinematic bodies where they were put, instead of driving them there in the next step.
    void CancelSweeps();

    void Add(Body& body) { _bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(_bodies, &body); }
    void Add(Link& link) { _links.push_back(&link); }
    void Remove(Link& link) { std::erase(_links, &link); }
    void Insert(btCollisionObject& object, int layer);
    std::uint64_t NextShapeId() { return ++_lastShapeId; }

    btCollisionWorld& Collisions() { return _collisions; }
    TouchList& Touches() { return _touches; }
    /// What a link without an anchor holds on to.
    btRigidBody& Ground() { return _ground; }

    btVector3 gravity{0, 0, 0};
    /// For each layer, the layers it meets. Shapes take their row when they are placed.
    std::array<std::uint32_t, kLayerCount> layerMasks;

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void SubStep(btScalar time, bool isLast);
    void FindContacts(bool withTriggers);
    btPersistentManifold* Collide(btBroadphasePair& pair);
    void CutStrainedLinks(btScalar time);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    PairFilter _filter;
    btDbvtBroadphase _broadphase;
    btCollisionWorld _collisions{&_dispatcher, &_broadphase, &_configuration};
    btRigidBody _ground{0, nullptr, nullptr};
    BuriedEdgeFilter _buriedEdges;
    Solver _solver;
    TouchList _touches;
    std::vector<Body*> _bodies;
    std::vector<Link*> _links;
    std::vector<btPersistentManifold*> _manifolds;
    btManifoldArray _pairManifolds;
    std::uint64_t _lastShapeId = 0;
};

} // namespace Engine::Backend
