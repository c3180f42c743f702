#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomStream {
public:
    explicit constexpr RandomStream(std::int64_t seed = 0) : _state(static_cast<std::uint64_t>(seed)) {}

    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The game's one generator. What is only drawn or heard keeps a `RandomStream` of its own, so as not to disturb it.
namespace Random {

RandomStream& Global();

inline void Seed(std::int64_t seed) {
    Global() = RandomStream(seed);
}
inline float Range(float min, float max) {
    return Global().Range(min, max);
}
inline int Range(int min, int max) {
    return Global().Range(min, max);
}

} // namespace Random
} // namespace Engine
