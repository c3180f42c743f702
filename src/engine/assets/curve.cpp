/*
 * Evaluates a smooth cubic through keys in order of time, by bending the straight line between two
 * neighbours to match the tangents that their slopes give.
 */
#include "engine/assets/curve.h"

#include "engine/assets/codec.h"

namespace Engine {

float Curve::Slope(std::size_t segment) const {
    const Vec2 step = _keys[segment + 1] - _keys[segment];
    return step.y / step.x;
}

// The harmonic mean of the neighbouring slopes keeps a cubic between its keys.
float Curve::Tangent(std::size_t key) const {
    if (key == 0) return Slope(0);
    if (key + 1 == _keys.size()) return Slope(key - 1);
    const float before = Slope(key - 1);
    const float after = Slope(key);
    // Slopes 1 and 3 give 1.5. A flat neighbour or a change of sign gives 0, so a peak stays level
    // at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time ends here too.
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    // The checks above leave `time` before the last key, which ends the search in range.
    std::size_t index = 0;
    while (_keys[index + 1].x <= time) ++index;
    const float span = _keys[index + 1].x - _keys[index].x;
    const float t = (time - _keys[index].x) / span;
    // With keys (0,0), (1,1), (2,1) at time 0.5 the tangents are 1 and 0, `bend` is 0.5 and the
    // result is 0.5 + 0.25 * 0.5 = 0.625.
    const float bend = (Tangent(index) - Slope(index)) * (1 - t) - (Tangent(index + 1) - Slope(index)) * t;
    return LerpUnclamped(_keys[index].y, _keys[index + 1].y, t) + span * t * (1 - t) * bend;
}

void Curve::Read(const Reader& from) {
    std::vector<Vec2> keys;
    if (from.IsNumber()) {
        keys.emplace_back(0, from.Number());
    } else {
        ReadValue(from, keys);
    }
    if (std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end()) {
        from.Fail("the times of a curve must rise");
    }
    // Stored only after the check, so a failed read leaves the old keys in place.
    _keys = std::move(keys);
}

void Curve::Write(const Writer& to) const {
    WriteValue(to, _keys);
}

} // namespace Engine
