#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A position and a rotation: a transform without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

} // namespace Engine
