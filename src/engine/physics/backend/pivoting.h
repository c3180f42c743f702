#pragma once

#include <vector>

#include <BulletDynamics/MLCPSolvers/btDantzigLCP.h>
#include <BulletDynamics/MLCPSolvers/btMLCPSolverInterface.h>

#include "engine/physics/backend/skyline.h"

namespace Engine::Backend {

/// Bullet's Dantzig solver, with memory that is kept from call to call.
///
/// Rows without bounds are solved for all at once, which is far cheaper than pivoting them in one by one: they are
/// eliminated through factors that keep to the few neighbours of each joint, and only the rows that remain, the
/// contacts', are pivoted. A joint stays within its bounds until the moment it breaks, so the first attempt leaves
/// them out. Where the contacts that remain cannot be pivoted, the whole problem is tried as it stands.
class Pivoting final : public btMLCPSolverInterface {
public:
    bool solveMLCP(const btMatrixXu& matrix, const btVectorXu& b, btVectorXu& x, const btVectorXu& low,
                   const btVectorXu& high, const btAlignedObjectArray<int>& dependencies, int, bool) override;
    /// Call at the start of each step.
    void BeginStep() { _eliminationFailed = false; }

private:
    struct Problem;

    /// False when a joint would have to give more than it may.
    bool SolveWithUnbreakableJoints(const Problem& problem);
    bool SolveEliminated(const Problem& problem);
    bool SolveWholeWithUnboundedJoints(const Problem& problem);
    void SplitRows(const Problem& problem);
    /// Leaves the problem of the other rows. False when the joints cannot be taken out.
    bool EliminateJoints(const Problem& problem);
    /// Takes the bounds of the rows that are not joints.
    bool LoadOthers(const Problem& problem);
    void SolveJoints(const Problem& problem);
    /// Copies the problem, which solving destroys.
    void Load(const Problem& problem);
    bool Solve();

    std::vector<btScalar> _matrix, _b, _x, _slack, _low, _high;
    std::vector<int> _dependencies;
    /// The unbounded rows, the others, and the place of each row among its kind.
    std::vector<int> _joints, _others, _placeOf;
    Skyline _jointFactors;
    /// The joints' right-hand side and their coupling to the other rows, both times the lower factor's inverse.
    std::vector<btScalar> _free, _coupling;
    btDantzigScratchMemory _scratch;
    /// Whether, in this step, the contacts left once the joints were taken out could not be pivoted.
    bool _eliminationFailed = false;
};

} // namespace Engine::Backend
