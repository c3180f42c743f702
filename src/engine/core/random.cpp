/*
 * Mixes a 64-bit counter into random bits and shapes them into floats, integers and points. Each
 * draw advances the state, so the order of calls decides the results.
 */
#include "engine/core/random.h"

namespace Engine {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    constexpr int kMantissaBits = std::numeric_limits<float>::digits;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and
    // rounding never reaches 1.
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before the subtraction, since `max - min` can overflow an `int`.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Without the root, points would crowd the centre: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Global() {
    static RandomStream stream;
    return stream;
}

} // namespace Engine
