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
    SplitRows(problem);
    if (!SolveEliminated(problem) && !SolveWholeWithUnboundedJoints(problem)) return false;
    for (const int row : _joints) {
        if (std::abs(_x[row]) > problem.high[row]) return false;
    }
    return true;
}

// Contacts that cannot be pivoted once the joints are gone tend to stay so for the rest of the step. The whole problem
// sometimes can be, so it is tried next, and the rest of the step tries only that.
bool Pivoting::SolveEliminated(const Problem& problem) {
    if (_eliminationFailed || !EliminateJoints(problem)) return false;
    _eliminationFailed = !Solve();
    if (_eliminationFailed) return false;
    SolveJoints(problem);
    return true;
}

// The same problem, for when the joints cannot be taken out of it.
bool Pivoting::SolveWholeWithUnboundedJoints(const Problem& problem) {
    Load(problem);
    for (const int row : _joints) {
        _low[row] = -BT_INFINITY;
        _high[row] = BT_INFINITY;
    }
    return Solve();
}

// With x = (j, c) split into joints and others, A j + B c = b_j. What is left for the others is the problem
// (C - B' A^-1 B) c = b_c - B' A^-1 b_j, in the same bounds. With A = L D L', that is W' D^-1 W for W = L^-1 B.
bool Pivoting::EliminateJoints(const Problem& problem) {
    const int size = problem.b.rows();
    const btScalar* matrix = problem.matrix.getBufferPointer();
    if (_joints.empty() || !_jointFactors.Factor(matrix, size, _joints)) return false;

    const size_t joints = _joints.size();
    const size_t others = _others.size();
    const auto at = [&](int row, int column) { return matrix[static_cast<size_t>(row) * size + column]; };
    _free.resize(joints);
    _coupling.resize(joints * others);
    for (size_t i = 0; i < joints; ++i) {
        _free[i] = problem.b[_joints[i]];
        for (size_t r = 0; r < others; ++r) _coupling[i * others + r] = at(_joints[i], _others[r]);
    }
    _jointFactors.SolveLower(_free, 1);
    _jointFactors.SolveLower(_coupling, static_cast<int>(others));

    _matrix.resize(others * others);
    _b.resize(others);
    for (size_t r = 0; r < others; ++r) {
        for (size_t c = 0; c < others; ++c) _matrix[r * others + c] = at(_others[r], _others[c]);
        _b[r] = problem.b[_others[r]];
    }
    for (size_t i = 0; i < joints; ++i) {
        const btScalar* coupling = _coupling.data() + i * others;
        const btScalar inverse = 1 / _jointFactors.Diagonal(static_cast<int>(i));
        for (size_t r = 0; r < others; ++r) {
            const btScalar scaled = coupling[r] * inverse;
            if (scaled == 0) continue;
            _b[r] -= scaled * _free[i];
            SubtractScaled(_matrix.data() + r * others, coupling, scaled, static_cast<int>(others));
        }
    }
    return LoadOthers(problem);
}

void Pivoting::SplitRows(const Problem& problem) {
    _joints.clear();
    _others.clear();
    _placeOf.resize(problem.b.rows());
    for (int row = 0; row < problem.b.rows(); ++row) {
        std::vector<int>& kind = problem.IsJointRow(row) ? _joints : _others;
        _placeOf[row] = static_cast<int>(kind.size());
        kind.push_back(row);
    }
}

bool Pivoting::LoadOthers(const Problem& problem) {
    const size_t others = _others.size();
    _low.resize(others);
    _high.resize(others);
    _dependencies.resize(others);
    for (size_t r = 0; r < others; ++r) {
        const int row = _others[r];
        _low[r] = problem.low[row];
        _high[r] = problem.high[row];
        const int dependency = problem.dependencies[row];
        if (dependency >= 0 && problem.IsJointRow(dependency)) return false;
        _dependencies[r] = dependency < 0 ? -1 : _placeOf[dependency];
    }
    _x.assign(others, 0);
    _slack.assign(others, 0);
    return true;
}

// j = A^-1 (b_j - B c), which is L'^-1 D^-1 (L^-1 b_j - W c).
void Pivoting::SolveJoints(const Problem& problem) {
    const size_t joints = _joints.size();
    const size_t others = _others.size();
    for (size_t i = 0; i < joints; ++i) {
        for (size_t r = 0; r < others; ++r) _free[i] -= _coupling[i * others + r] * _x[r];
    }
    _jointFactors.SolveUpper(_free);
    _slack = _x;
    _x.assign(problem.b.rows(), 0);
    for (size_t r = 0; r < others; ++r) _x[_others[r]] = _slack[r];
    for (size_t i = 0; i < joints; ++i) _x[_joints[i]] = _free[i];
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
    if (_x.empty()) return true;
    return btSolveDantzigLCP(static_cast<int>(_x.size()), _matrix.data(), _x.data(), _b.data(), _slack.data(), 0,
                             _low.data(), _high.data(), _dependencies.data(), _scratch) &&
           std::ranges::all_of(_x, [](btScalar impulse) { return std::isfinite(impulse); });
}

} // namespace Engine::Backend
