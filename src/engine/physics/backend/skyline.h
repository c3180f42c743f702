#pragma once

#include <span>
#include <vector>

#include <LinearMath/btScalar.h>

namespace Engine::Backend {

/// `target` -= `factor` x `source`, for `count` entries. The two must not overlap.
void SubtractScaled(btScalar* target, const btScalar* source, btScalar factor, int count);

/// The LDLT factors of a symmetric positive definite matrix, kept within each row's skyline: the entries from its
/// first non-zero to the diagonal. A vehicle's joints only meet their neighbours', so most of a row lies outside it.
class Skyline {
public:
    /// Factors the rows and columns `picked` of `matrix`, which has `stride` entries a row. False if not definite.
    bool Factor(const btScalar* matrix, int stride, std::span<const int> picked);
    /// Replaces `values`, a row of `columns` for each picked row, by the lower factor's inverse times them.
    void SolveLower(std::span<btScalar> values, int columns) const;
    /// Replaces `vector` by the inverse of the diagonal and upper factors times it.
    void SolveUpper(std::span<btScalar> vector) const;

    int Size() const { return static_cast<int>(_first.size()); }
    btScalar Diagonal(int row) const { return _diagonal[row]; }

private:
    btScalar& Low(int row, int column) { return _lower[static_cast<size_t>(row) * Size() + column]; }
    btScalar Low(int row, int column) const { return _lower[static_cast<size_t>(row) * Size() + column]; }

    std::vector<int> _first;
    std::vector<btScalar> _lower;
    std::vector<btScalar> _diagonal;
};

} // namespace Engine::Backend
