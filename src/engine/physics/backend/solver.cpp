/*
 * Sorts the bodies of a sub-step into islands and hands these to Bullet in batches. Links and
 * contacts between dynamic bodies unite islands; an island with a link gets a batch of its own,
 * and the rest share batch 0. Before a batch is solved its contacts get their friction, bounce and
 * depth, and its manifolds name bodies in place of shapes until the solver is done. The batch
 * lists are then emptied but keep their memory for the next sub-step.
 */
#include "engine/physics/backend/solver.h"

#include <algorithm>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/link.h"
#include "engine/physics/backend/shape.h"

namespace Engine::Backend {
namespace {

/// Makes the matrix of redundant joints regular.
constexpr btScalar kSoftness = 1e-6;
constexpr int kLooseIterations = 10;
/// For the rare sub-step in which the direct solver finds no answer.
constexpr int kFallbackIterations = 100;
/// Deeper overlaps are pushed apart no faster than this one, so that nothing is shot out of the ground.
constexpr btScalar kMaxCorrectedDepth = 0.04;
constexpr btScalar kSlidingSpeed = 0.1;
constexpr btScalar kMinBounceSpeed = 1;

btScalar Combine(float a, float b, CombineMode mode) {
    switch (mode) {
        case CombineMode::Minimum: return std::min(a, b);
        case CombineMode::Multiply: return a * b;
        case CombineMode::Maximum: return std::max(a, b);
        case CombineMode::Average: break;
    }
    return (a + b) / 2;
}

// A shape without a body stands still.
btVector3 VelocityAt(const Shape& shape, const btVector3& point) {
    return shape.GetBody() ? shape.GetBody()->VelocityAt(point) : btVector3(0, 0, 0);
}

void PrepareContacts(btPersistentManifold& manifold, const Shape& shapeA, const Shape& shapeB) {
    const Surface& a = shapeA.surface;
    const Surface& b = shapeB.surface;
    // When the two modes differ, the one with the higher enum value wins.
    const CombineMode frictionMode = std::max(a.frictionCombine, b.frictionCombine);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3& at = point.getPositionWorldOnB();
        // The whole relative velocity decides which friction applies, including the part along the
        // normal.
        const bool slides = (VelocityAt(shapeA, at) - VelocityAt(shapeB, at)).length() > kSlidingSpeed;
        point.m_combinedFriction = slides ? Combine(a.dynamicFriction, b.dynamicFriction, frictionMode)
                                          : Combine(a.staticFriction, b.staticFriction, frictionMode);
        point.m_combinedRestitution = Combine(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
        // An overlap of 0.1 is passed on as 0.04, one of 0.01 as it is.
        point.setDistance(std::max(point.getDistance(), -kMaxCorrectedDepth));
    }
}

const btCollisionObject* SolverObject(Shape& shape) {
    return shape.GetBody() ? &shape.GetBody()->Rigid() : &shape.Object();
}

bool IsDynamic(const Body* body) {
    return body && body->IsDynamic();
}

// Valid only once FormBatches has numbered the bodies.
int IndexOf(const Body* body) {
    return body->Rigid().getWorldArrayIndex();
}

const Body* BodyOf(const btCollisionObject* object) {
    return Shape::Of(object).GetBody();
}

} // namespace

Solver::Solver() : _batches(1) {
    _info.m_globalCfm = kSoftness;
    // Overlap is corrected through the velocities themselves, not through separate push
    // velocities.
    _info.m_splitImpulse = false;
    _info.m_restitutionVelocityThreshold = kMinBounceSpeed;
}

void Solver::Solve(std::span<Body* const> bodies, std::span<Link* const> links,
                   std::span<btPersistentManifold* const> manifolds, btDispatcher& dispatcher, btScalar time) {
    _info.m_timeStep = time;
    FormBatches(bodies, links, manifolds);
    for (size_t i = 0; i < _batchCount; ++i) SolveBatch(_batches[i], dispatcher);
}

void Solver::FormBatches(std::span<Body* const> bodies, std::span<Link* const> links,
                         std::span<btPersistentManifold* const> manifolds) {
    _islands.reset(static_cast<int>(bodies.size()));
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->Rigid().setWorldArrayIndex(static_cast<int>(i));
    const auto unite = [&](const Body* a, const Body* b) {
        // Bodies that are not dynamic unite nothing, or all that rests on one of them would become
        // a single island.
        if (IsDynamic(a) && IsDynamic(b)) _islands.unite(IndexOf(a), IndexOf(b));
    };
    for (const Link* link : links) unite(&link->GetBody(), link->Anchor());
    for (const btPersistentManifold* pair : manifolds) unite(BodyOf(pair->getBody0()), BodyOf(pair->getBody1()));

    _batchOfIsland.assign(bodies.size(), 0);
    _batchCount = 1;
    for (const Link* link : links) {
        // At least one end has to be dynamic, for its index picks the island.
        const Body* dynamic = link->GetBody().IsDynamic() ? &link->GetBody() : link->Anchor();
        size_t& batch = _batchOfIsland[_islands.find(IndexOf(dynamic))];
        // Zero means that no link has claimed the island yet. The first to do so gets batch 1, and
        // `_batchCount` rises to 2.
        if (batch == 0) batch = _batchCount++;
        if (_batches.size() < _batchCount) _batches.emplace_back();
        _batches[batch].joints.push_back(&link->Constraint());
    }
    // Links come first, because bodies and contacts look up the batch numbers given out there.
    for (Body* body : bodies) {
        if (body->IsDynamic()) BatchOf(body, nullptr).bodies.push_back(&body->Rigid());
    }
    for (btPersistentManifold* pair : manifolds) {
        BatchOf(BodyOf(pair->getBody0()), BodyOf(pair->getBody1())).manifolds.push_back(pair);
    }
}

// Two dynamic bodies in contact share an island, so either leads to the same batch. One of the two
// has to be dynamic.
Solver::Batch& Solver::BatchOf(const Body* a, const Body* b) {
    return _batches[_batchOfIsland[_islands.find(IndexOf(IsDynamic(a) ? a : b))]];
}

void Solver::SolveBatch(Batch& batch, btDispatcher& dispatcher) {
    if (batch.bodies.empty()) return;

    // Manifolds belong to pairs of shapes; while the solver runs they name the shapes' bodies instead.
    _shapePairs.clear();
    for (btPersistentManifold* manifold : batch.manifolds) {
        Shape& a = Shape::Of(manifold->getBody0());
        Shape& b = Shape::Of(manifold->getBody1());
        PrepareContacts(*manifold, a, b);
        // Kept in the order of the manifolds, so that the same index restores them.
        _shapePairs.emplace_back(&a.Object(), &b.Object());
        manifold->setBodies(SolverObject(a), SolverObject(b));
    }

    btConstraintSolver& solver = batch.joints.empty() ? _iterative : _direct;
    _info.m_numIterations = batch.joints.empty() ? kLooseIterations : kFallbackIterations;
    solver.solveGroup(batch.bodies.data(), static_cast<int>(batch.bodies.size()), batch.manifolds.data(),
                      static_cast<int>(batch.manifolds.size()), batch.joints.data(),
                      static_cast<int>(batch.joints.size()), _info, nullptr, &dispatcher);

    // The touch list looks up shapes through these manifolds after solving, so they have to name
    // the shapes again.
    for (size_t i = 0; i < batch.manifolds.size(); ++i) {
        batch.manifolds[i]->setBodies(_shapePairs[i].first, _shapePairs[i].second);
    }
    batch.bodies.clear();
    batch.joints.clear();
    batch.manifolds.clear();
}

} // namespace Engine::Backend
