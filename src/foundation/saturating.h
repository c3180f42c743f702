#pragma once

#include <cstdint>

#include "foundation/prelude.h"

namespace Utils {

/// The nearest value that an `int` can hold: for sums of stored numbers, which may be anything.
inline int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

inline int SaturatedSum(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

inline int SaturatedProduct(int a, int b) {
    return Saturated(std::int64_t{a} * b);
}

} // namespace Utils
