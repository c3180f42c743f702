#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Reader;
class Writer;

/// A designer's curve, written as [[time, value], ...] with rising times, or as one constant number. It runs smoothly
/// through its keys without overshooting them, and stays level beyond the first and the last. Two keys give a line.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return _keys; }

    void Read(const Reader& from);
    void Write(const Writer& to) const;

private:
    float Slope(std::size_t segment) const;
    float Tangent(std::size_t key) const;

    std::vector<Vec2> _keys;
};

} // namespace Engine
