#pragma once

#include "prediction/features/vectorizer.h"

namespace KestrunML::Vectorizer {

// An analytics part id is a code followed by one digit, which is the way the part faces: 1 up, 2 right, 3 down, 4 left.
constexpr int CodeOf(int partId) {
    return partId / 10;
}
constexpr int DirectionOf(int partId) {
    return partId % 10;
}

// The codes of each kind. Taking the shift away leaves the merge level, from 1. Vents are the propellers.
inline constexpr int VENT_MIN = 101, VENT_MAX = 106, VENT_SHIFT = 100;
inline constexpr int WHEEL_MIN = 201, WHEEL_MAX = 206, WHEEL_SHIFT = 200;
inline constexpr int BLOCK_MIN = -14, BLOCK_MAX = -1;

/// The 19 features of a vehicle, from a snapshot of the grid, whose first row is the lowest. An empty one throws
/// `Error`.
Features BuildConstructorFeatures(const Utils::IntGrid& snapshot);

} // namespace KestrunML::Vectorizer
