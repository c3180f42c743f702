#include "engine/physics/backend/pivoting.h"

#include <algorithm>
#include <cmath>

namespace Engine::Backend {

struct Pivoting::Problem {
    const btMatrixXu& matrix;
    const btVectorXu& b;
    const btVectorXu& low;
    const btVectorXu& high;
    const btAlignedObjectArray<int>& dependencies;

    /// Contacts and limits push one way only, and friction depends on a contact.
    bool IsJointRow(int row) const { return dependencies[row] < 0 && high[row] > 0 && low[row] == -high[row]; }
};

bool Pivoting::solveMLCP(const btMatrixXu& matrix, const btVectorXu& b, btVectorXu& x, const btVectorXu& low,
                         const btVectorXu& high, const btAlignedObjectArray<int>& dependencies, int, bool) {
    if (b.rows() == 0) return true;
    const Problem problem{matrix, b, low, high, dependencies};
    if (!SolveWithUnbreakableJoints(problem)) {
        Load(problem);
        if (!Solve()) return false;
    }
    std::ranges::copy(_x, &x[0]);
    return true;
}

bool Pivoting::SolveWithUnbreakableJoints(const Problem& problem) {
    Load(problem);
    for (int row = 0; row < problem.b.rows(); ++row) {
        if (!problem.IsJointRow(row)) continue;
        _low[row] = -BT_INFINITY;
        _high[row] = BT_INFINITY;
    }
    if (!Solve()) return false;
    for (int row = 0; row < problem.b.rows(); ++row) {
        if (problem.IsJointRow(row) && std::abs(_x[row]) > problem.high[row]) return false;
    }
    return true;
}

void Pivoting::Load(const Problem& problem) {
    const int size = problem.b.rows();
    _matrix.assign(problem.matrix.getBufferPointer(), problem.matrix.getBufferPointer() + size * size);
    _b.assign(&problem.b[0], &problem.b[0] + size);
    _low.assign(&problem.low[0], &problem.low[0] + size);
    _high.assign(&problem.high[0], &problem.high[0] + size);
    _dependencies.assign(&problem.dependencies[0], &problem.dependencies[0] + size);
    _x.assign(size, 0);
    _slack.assign(size, 0);
}

bool Pivoting::Solve() {
    return btSolveDantzigLCP(static_cast<int>(_x.size()), _matrix.data(), _x.data(), _b.data(), _slack.data(), 0,
                             _low.data(), _high.data(), _dependencies.data(), _scratch) &&
           std::ranges::all_of(_x, [](btScalar impulse) { return std::isfinite(impulse); });
}

} // namespace Engine::Backend
