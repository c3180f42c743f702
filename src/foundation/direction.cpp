/*
 * Converts grid directions between index, flag bit, cell step and angle without keeping state; the
 * order of the enumerators ties the forms together, since an index picks both the bit and the
 * table entry.
 */
#include "foundation/direction.h"

namespace Utils::DirectionConversion {

DirectionFlags ToDirection(IndexDirection direction) {
    const auto index = static_cast<unsigned>(direction);
    return index < Offsets.size() ? static_cast<DirectionFlags>(1u << index) : DirectionFlags::None;
}

Vec2i GetVector(IndexDirection direction) {
    return Offsets.at(static_cast<std::size_t>(direction));
}

bool Contains(DirectionFlags flags, IndexDirection direction) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(ToDirection(direction))) != 0;
}

IndexDirection GetRelativeDirection(IndexDirection direction, IndexDirection orientation) {
    // The unsigned difference may wrap, which does no harm because 2^32 is a multiple of 4: for Up
    // and Right, 0 - 1 becomes 4294967295, and % 4 gives 3, Left.
    return kDirections[(static_cast<unsigned>(direction) - static_cast<unsigned>(orientation)) % kDirections.size()];
}

IndexDirection GetDirection(float angle) {
    if (angle > -45 && angle < 45) return IndexDirection::Up;
    if (angle > -135 && angle < -45) return IndexDirection::Left;
    if (angle > 45 && angle < 135) return IndexDirection::Right;
    return IndexDirection::Down;
}

} // namespace Utils::DirectionConversion
