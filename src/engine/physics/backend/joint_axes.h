#pragma once

#include <array>

namespace Engine {

/// What a joint allows along or about one axis of its frame, in world units or radians. Locked unless changed.
struct JointAxis {
    bool isFree = false;
    float min = 0;
    float max = 0;
    float spring = 0;
    float damper = 0;
    float springTarget = 0;
    float motorSpeed = 0;
    /// 0 is no motor.
    float motorForce = 0;
};

/// Every kind of joint comes down to this.
struct JointAxes {
    std::array<JointAxis, 3> linear;
    std::array<JointAxis, 3> angular;
};

} // namespace Engine
