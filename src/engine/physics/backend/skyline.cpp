/*
 * Factors a symmetric matrix into a unit lower triangle and a diagonal, then solves with them in
 * place. Factor has to succeed before either solve, and a full solution takes SolveLower first and
 * SolveUpper second. The first non-zero column of each row bounds the loops, since elimination
 * fills nothing to its left.
 */
#include "engine/physics/backend/skyline.h"

#include <algorithm>
#include <cmath>

namespace Engine::Backend {
namespace {

/// In four running sums, so that one product need not wait for the last.
btScalar Dot(const btScalar* a, const btScalar* b, int count) {
    btScalar sums[4] = {0, 0, 0, 0};
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        for (int lane = 0; lane < 4; ++lane) sums[lane] += a[i + lane] * b[i + lane];
    }
    for (; i < count; ++i) sums[0] += a[i] * b[i];
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

} // namespace

// In blocks of four, which the compiler turns into vector instructions.
void SubtractScaled(btScalar* __restrict target, const btScalar* __restrict source, btScalar factor, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        for (int lane = 0; lane < 4; ++lane) target[i + lane] -= factor * source[i + lane];
    }
    for (; i < count; ++i) target[i] -= factor * source[i];
}

// For a matrix with rows (4, 2) and (2, 3) the first pivot is 4. Row 1 starts with 2, which is
// scaled to 0.5, and its pivot becomes 3 - 2 x 0.5 = 2.
bool Skyline::Factor(const btScalar* matrix, int stride, std::span<const int> picked) {
    const int size = static_cast<int>(picked.size());
    _first.assign(size, 0);
    // Old values may remain here; entries left of a row's first column are not read.
    _lower.resize(static_cast<size_t>(size) * size);
    _diagonal.assign(size, 0);
    for (int row = 0; row < size; ++row) {
        const btScalar* from = matrix + static_cast<size_t>(picked[row]) * stride;
        int& first = _first[row];
        while (first < row && from[picked[first]] == 0) ++first;

        // First the entries times the diagonal, from which the later ones of the row follow.
        for (int column = first; column < row; ++column) {
            const int start = std::max(first, _first[column]);
            // Dot pairs this row's unscaled entries with the finished, scaled ones of the earlier
            // row.
            Low(row, column) = from[picked[column]] - Dot(&Low(row, start), &Low(column, start), column - start);
        }
        btScalar pivot = from[picked[row]];
        for (int column = first; column < row; ++column) {
            const btScalar scaled = Low(row, column) / _diagonal[column];
            pivot -= Low(row, column) * scaled;
            Low(row, column) = scaled;
        }
        // The negated test also catches NaN.
        if (!(pivot > 0) || !std::isfinite(pivot)) return false;
        _diagonal[row] = pivot;
    }
    return true;
}

// Runs downwards because a row needs the finished rows above it.
void Skyline::SolveLower(std::span<btScalar> values, int columns) const {
    for (int row = 0; row < Size(); ++row) {
        btScalar* target = values.data() + static_cast<size_t>(row) * columns;
        for (int k = _first[row]; k < row; ++k) {
            SubtractScaled(target, values.data() + static_cast<size_t>(k) * columns, Low(row, k), columns);
        }
    }
}

// With the factors of the example at Factor, the right side (2, 3) leaves SolveLower as (2, 2).
// The diagonal makes it (0.5, 1), and going upwards gives (0, 1).
void Skyline::SolveUpper(std::span<btScalar> vector) const {
    for (int row = 0; row < Size(); ++row) vector[row] /= _diagonal[row];
    for (int row = Size(); row-- > 0;) {
        for (int k = _first[row]; k < row; ++k) vector[k] -= Low(row, k) * vector[row];
    }
}

} // namespace Engine::Backend
