#pragma once

#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btUnionFind.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/MLCPSolvers/btMLCPSolver.h>

#include "engine/physics/backend/pivoting.h"

namespace Engine::Backend {

class Body;
class Link;

/// Finds the velocities of one sub-step.
///
/// Bodies joined in closed loops fall apart under an iterative solver, so each island that has a joint is solved
/// directly. Loose bodies, whose piles would only make that matrix large, share one iterative pass.
class Solver {
public:
    Solver();

    void BeginStep() { _pivoting.BeginStep(); }

    void Solve(std::span<Body* const> bodies, std::span<Link* const> links,
               std::span<btPersistentManifold* const> manifolds, btDispatcher& dispatcher, btScalar time);

private:
    struct Batch {
        std::vector<btCollisionObject*> bodies;
        std::vector<btTypedConstraint*> joints;
        std::vector<btPersistentManifold*> manifolds;
    };

    void FormBatches(std::span<Body* const> bodies, std::span<Link* const> links,
                     std::span<btPersistentManifold* const> manifolds);
    Batch& BatchOf(const Body* a, const Body* b);
    void SolveBatch(Batch& batch, btDispatcher& dispatcher);

    btContactSolverInfo _info;
    Pivoting _pivoting;
    btMLCPSolver _direct{&_pivoting};
    btSequentialImpulseConstraintSolver _iterative;
    btUnionFind _islands;
    /// Batch 0 takes the loose bodies. The batches past `_batchCount` are only kept for their memory.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
    std::vector<size_t> _batchOfIsland;
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> _shapePairs;
};

} // namespace Engine::Backend
