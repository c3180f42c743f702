/*
 * Provides the masks, sums and filters from which vehicle features are composed. The filters share
 * MapWhere, which overwrites the rejected cells of a grid it owns, and the masks go through
 * Transform. Results are new values, so calls can be nested freely; Paint alone changes its
 * argument.
 */
#include "prediction/features/grid_operations.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

namespace KestrunML::Vectorizer {
namespace {

// The rows and columns of a cell's four neighbours.
constexpr std::array SHIFT_I{1, -1, 0, 0};
// Paired with SHIFT_I by index: next row, previous row, next column, previous column. Both arrays
// must keep the same length.
constexpr std::array SHIFT_J{0, 0, 1, -1};

// The test reads `grid` but the writes go to `map`, a separate copy, so callers may pass the same
// grid for both. `map` must cover every cell of `grid`.
template <class Test>
IntGrid MapWhere(const IntGrid& grid, Test passes, IntGrid map, int fallback) {
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            if (!passes(grid(row, column))) map(row, column) = fallback;
        }
    }
    return map;
}

// The limits are captured by value because the returned test outlives this call.
auto Between(int min, int max) {
    return [min, max](int entry) { return min <= entry && entry <= max; };
}

} // namespace

std::vector<int> SumRows(const IntGrid& grid) {
    std::vector<int> sums(grid.Rows());
    // Relies on the grid being iterated row by row: with 3 columns, index 4 belongs to row 4 / 3 =
    // 1, and in SumCols to column 4 % 3 = 1.
    for (int index = 0; const int entry : grid) sums[index++ / grid.Columns()] += entry;
    return sums;
}

std::vector<int> SumCols(const IntGrid& grid) {
    std::vector<int> sums(grid.Columns());
    for (int index = 0; const int entry : grid) sums[index++ % grid.Columns()] += entry;
    return sums;
}

int Sum(const IntGrid& grid) {
    return std::accumulate(grid.begin(), grid.end(), 0);
}

int Sum(std::span<const int> array) {
    return std::accumulate(array.begin(), array.end(), 0);
}

IntGrid AddValue(const IntGrid& grid, int value) {
    return Transform(grid, [value](int entry) { return entry + value; });
}

IntGrid FlipHorizontal(const IntGrid& grid) {
    IntGrid flipped = grid;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            // Reads from the untouched source, since swapping within one grid this way would
            // overwrite rows still to be read. Of 3 rows, row 0 receives row 2.
            flipped(row, column) = grid(grid.Rows() - 1 - row, column);
        }
    }
    return flipped;
}

IntGrid OneWhereNot0(const IntGrid& grid) {
    return Transform(grid, [](int entry) { return entry != 0; });
}

IntGrid OneWhereGreater0(const IntGrid& grid) {
    return Transform(grid, [](int entry) { return entry > 0; });
}

IntGrid OneWhereBetween(const IntGrid& grid, int min, int max) {
    return Transform(grid, Between(min, max));
}

std::vector<int> OneWhereNot0(std::vector<int> array) {
    for (int& entry : array) entry = entry != 0;
    return array;
}

std::vector<int> OneWhere0(std::vector<int> array) {
    for (int& entry : array) entry = entry == 0;
    return array;
}

IntGrid ValuesWhereBetween(const IntGrid& grid, int min, int max, int fallback) {
    return MapWhere(grid, Between(min, max), grid, fallback);
}

IntGrid ValuesWhereOutside(const IntGrid& grid, int min, int max, int fallback) {
    // Negating the test shuts out both ends: for 201..206, the entries 200 and 207 stay, while 201
    // and 206 become the fallback.
    return MapWhere(grid, std::not_fn(Between(min, max)), grid, fallback);
}

IntGrid MapWhereGreater(const IntGrid& grid, int min, IntGrid map, int fallback) {
    const auto isGreater = [min](int entry) { return entry > min; };
    return MapWhere(grid, isGreater, std::move(map), fallback);
}

IntGrid MapWhereBetween(const IntGrid& grid, int min, int max, IntGrid map, int fallback) {
    return MapWhere(grid, Between(min, max), std::move(map), fallback);
}

// The indices come out ascending, which lets callers take the front and back as the first and last
// used places.
std::vector<int> NonZeroIndices(std::span<const int> array) {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(array); ++index) {
        if (array[index] != 0) indices.push_back(index);
    }
    return indices;
}

int LastNonZeroIndex(std::span<const int> array) {
    const std::vector<int> indices = NonZeroIndices(array);
    return indices.empty() ? -1 : indices.back();
}

// Keeps duplicates, unlike Unique, but drops the 0 that Unique would keep.
std::vector<int> CollectNon0(const IntGrid& grid) {
    std::vector<int> entries(grid.begin(), grid.end());
    std::erase(entries, 0);
    return entries;
}

std::set<int> Unique(const IntGrid& grid) {
    return {grid.begin(), grid.end()};
}

void Paint(IntGrid& grid, int row, int column, int color) {
    // Coloring comes before the recursion, so that a neighbour does not return to this cell. With
    // the color 1 the cell would still look unpainted, and the calls would not end. The depth can
    // reach the number of connected cells.
    grid(row, column) = color;
    for (size_t side = 0; side < SHIFT_I.size(); ++side) {
        const int nextRow = row + SHIFT_I[side];
        const int nextColumn = column + SHIFT_J[side];
        if (grid.Contains(nextRow, nextColumn) && grid(nextRow, nextColumn) == 1)
            Paint(grid, nextRow, nextColumn, color);
    }
}

} // namespace KestrunML::Vectorizer
