#pragma once

#include <vector>

#include <BulletDynamics/MLCPSolvers/btDantzigLCP.h>
#include <BulletDynamics/MLCPSolvers/btMLCPSolverInterface.h>

namespace Engine::Backend {

/// Bullet's Dantzig solver, with memory that is kept from call to call.
///
/// Rows without bounds are factored all at once, which is far cheaper than pivoting them in one by one. A joint stays
/// within its bounds until the moment it breaks, so the first attempt leaves them out.
class Pivoting final : public btMLCPSolverInterface {
public:
    bool solveMLCP(const btMatrixXu& matrix, const btVectorXu& b, btVectorXu& x, const btVectorXu& low,
                   const btVectorXu& high, const btAlignedObjectArray<int>& dependencies, int, bool) override;

private:
    struct Problem;

    /// False when a joint would have to give more than it may.
    bool SolveWithUnbreakableJoints(const Problem& problem);
    /// Copies the problem, which solving destroys.
    void Load(const Problem& problem);
    bool Solve();

    std::vector<btScalar> _matrix, _b, _x, _slack, _low, _high;
    std::vector<int> _dependencies;
    btDantzigScratchMemory _scratch;
};

} // namespace Engine::Backend
