#pragma once

#include "foundation/prelude.h"

namespace Utils::MathfExtension {

/// Pulses between 0 and 1, at `speed` radians a second.
inline float SinTime(float speed) {
    return (std::sin(Time::Now() * speed) + 1) / 2;
}

} // namespace Utils::MathfExtension
