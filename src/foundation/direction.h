#pragma once

#include <array>

#include "foundation/prelude.h"

namespace Utils {

/// The four grid directions, in clockwise quarter turns.
enum class IndexDirection : std::uint8_t { Up, Right, Down, Left };
enum class DirectionFlags : std::uint8_t { None = 0, Up = 1, Right = 2, Down = 4, Left = 8 };

constexpr std::string_view EnumNames(IndexDirection) {
    return "Up Right Down Left";
}
constexpr std::string_view EnumNames(DirectionFlags) {
    return "None Up Right Down=4 Left=8";
}

inline constexpr std::array kDirections{IndexDirection::Up, IndexDirection::Right, IndexDirection::Down,
                                        IndexDirection::Left};

namespace DirectionConversion {

/// The step to the next cell, by `IndexDirection`.
inline constexpr std::array<Vec2i, 4> Offsets{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

DirectionFlags ToDirection(IndexDirection direction);
Vec2i GetVector(IndexDirection direction);
bool Contains(DirectionFlags flags, IndexDirection direction);
/// The side of a part of that orientation that faces the world direction.
IndexDirection GetRelativeDirection(IndexDirection direction, IndexDirection orientation);
/// `angle` is in degrees, clockwise from up. The exact diagonals count as down.
IndexDirection GetDirection(float angle);

} // namespace DirectionConversion
} // namespace Utils
