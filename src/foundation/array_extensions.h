#pragma once

#include <span>

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace Utils::ArrayExtensions {

/// An element drawn with the game's generator; throws for an empty list.
template <class List>
const auto& Random(const List& list) {
    return list.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size()))));
}

/// Not-a-number for no vectors.
inline Vec3 Average(std::span<const Vec3> vectors) {
    Vec3 sum(0);
    for (const Vec3& vector : vectors) sum += vector;
    return sum / static_cast<float>(vectors.size());
}

/// Copies what two grids have in common; both are stored column by column.
template <class T>
void CopyTwoDimensionalResize(std::vector<T>& array, int width, int height, const std::vector<T>& from, int fromWidth,
                              int fromHeight) {
    for (int column = 0; column < std::min(width, fromWidth); ++column) {
        for (int row = 0; row < std::min(height, fromHeight); ++row) {
            array.at(column * height + row) = from.at(column * fromHeight + row);
        }
    }
}

template <class Counts>
void Increment(Counts& counts, const typename Counts::key_type& key) {
    ++counts[key];
}

/// A key whose count reaches 0 is removed.
template <class Counts>
void Decrement(Counts& counts, const typename Counts::key_type& key) {
    const auto entry = counts.find(key);
    if (entry != counts.end() && --entry->second <= 0) counts.erase(entry);
}

template <class Map>
void Replace(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

} // namespace Utils::ArrayExtensions
