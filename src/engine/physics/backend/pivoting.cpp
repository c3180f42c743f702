#include "engine/physics/backend/pivoting.h"

#include <algorithm>
#include <cmath>

namespace Engine::Backend {

bool Pivoting::solveMLCP(const btMatrixXu& matrix, const btVectorXu& b, btVectorXu& x, const btVectorXu& low,
                         const btVectorXu& high, const btAlignedObjectArray<int>& dependencies, int, bool) {
    const int size = b.rows();
    if (size == 0) return true;

    const auto isJointRow = [&](int row) { return dependencies[row] < 0 && high[row] > 0 && low[row] == -high[row]; };
    const auto attempt = [&](bool withJointBounds) {
        _matrix.assign(matrix.getBufferPointer(), matrix.getBufferPointer() + size * size);
        _b.assign(&b[0], &b[0] + size);
        _low.assign(&low[0], &low[0] + size);
        _high.assign(&high[0], &high[0] + size);
        _dependencies.assign(&dependencies[0], &dependencies[0] + size);
        _x.assign(size, 0);
        _slack.assign(size, 0);
        for (int row = 0; row < size && !withJointBounds; ++row) {
            if (!isJointRow(row)) continue;
            _low[row] = -BT_INFINITY;
            _high[row] = BT_INFINITY;
        }
        if (!btSolveDantzigLCP(size, _matrix.data(), _x.data(), _b.data(), _slack.data(), 0, _low.data(), _high.data(),
                               _dependencies.data(), _scratch)) {
            return false;
        }
        for (int row = 0; row < size; ++row) {
            if (!std::isfinite(_x[row])) return false;
            if (!withJointBounds && isJointRow(row) && std::abs(_x[row]) > high[row]) return false;
        }
        return true;
    };
    if (!attempt(false) && !attempt(true)) return false;
    std::ranges::copy(_x, &x[0]);
    return true;
}

} // namespace Engine::Backend
