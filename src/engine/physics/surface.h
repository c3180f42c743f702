#pragma once

#include <string_view>

namespace Engine {

/// How the values of two touching surfaces become one. Of two different modes the later one in this list is used.
enum class CombineMode { Average, Minimum, Multiply, Maximum };
constexpr std::string_view EnumNames(CombineMode) {
    return "Average Minimum Multiply Maximum";
}

/// How a collider slides and bounces.
struct Surface {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    /// 0 keeps none of the impact speed, 1 all of it.
    float bounciness = 0;
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;
};

} // namespace Engine
