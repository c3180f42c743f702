/*
 * Compares colors by the distance between their red, green and blue, leaving alpha out.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace Testing {

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(Engine::Vec3(arg.ToVec4()), Engine::Vec3(r, g, b)) < 0.03f;
}

} // namespace Testing
