/*
 * Keeps the grid in one vector, row after row, so that iteration and comparison can use the vector
 * directly.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace Utils {

/// A rectangle of integers. Iterating it visits the entries row by row.
class IntGrid {
public:
    /// All zero.
    IntGrid(int rows, int columns) : _rows(rows), _columns(columns), _entries(static_cast<size_t>(rows) * columns) {}

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    bool Contains(int row, int column) const { return row >= 0 && row < _rows && column >= 0 && column < _columns; }

    // The bounds check covers the flat index only: in a grid of 2 rows and 3 columns, (0, 3) is
    // entry 3, the same as (1, 0). Use `Contains` to test a position.
    int& operator()(int row, int column) { return _entries.at(Index(row, column)); }
    int operator()(int row, int column) const { return _entries.at(Index(row, column)); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const IntGrid&) const = default;

private:
    size_t Index(int row, int column) const { return static_cast<size_t>(row) * _columns + column; }

    int _rows, _columns;
    std::vector<int> _entries;
};

} // namespace Utils
