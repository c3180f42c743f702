#pragma once

#include <set>
#include <span>
#include <vector>

#include "foundation/int_grid.h"

/// Whole-grid arithmetic, from which the vehicle's features are put together. Ranges include both ends.
namespace KestrunML::Vectorizer {

using Utils::IntGrid;

std::vector<int> SumRows(const IntGrid& grid);
std::vector<int> SumCols(const IntGrid& grid);
int Sum(const IntGrid& grid);
int Sum(std::span<const int> array);

template <class Function>
IntGrid Transform(IntGrid grid, Function function) {
    for (int& entry : grid) entry = function(entry);
    return grid;
}

IntGrid AddValue(const IntGrid& grid, int value);
/// The rows in reverse order.
IntGrid FlipHorizontal(const IntGrid& grid);

// Masks: 1 where the entry passes, else 0.
IntGrid OneWhereNot0(const IntGrid& grid);
IntGrid OneWhereGreater0(const IntGrid& grid);
IntGrid OneWhereBetween(const IntGrid& grid, int min, int max);
std::vector<int> OneWhereNot0(std::vector<int> array);
std::vector<int> OneWhere0(std::vector<int> array);

// The entry itself where it passes, else `fallback`.
IntGrid ValuesWhereBetween(const IntGrid& grid, int min, int max, int fallback);
IntGrid ValuesWhereOutside(const IntGrid& grid, int min, int max, int fallback);

// The entry of `map`, a grid of the same shape, where that of `grid` passes, else `fallback`.
IntGrid MapWhereGreater(const IntGrid& grid, int min, IntGrid map, int fallback);
IntGrid MapWhereBetween(const IntGrid& grid, int min, int max, IntGrid map, int fallback);

std::vector<int> NonZeroIndices(std::span<const int> array);
/// -1 when there is none.
int LastNonZeroIndex(std::span<const int> array);
std::vector<int> CollectNon0(const IntGrid& grid);
std::set<int> Unique(const IntGrid& grid);

/// Flood fill: gives `color`, which must not be 1, to the cell and to every 1 that shared sides connect to it.
void Paint(IntGrid& grid, int row, int column, int color);

} // namespace KestrunML::Vectorizer
