#pragma once

#include "engine/physics/joint.h"

namespace Engine {

/// Welds two bodies together.
class FixedJoint : public Joint {
private:
    Pose Frame() const override;
    JointAxes Axes() const override { return {}; }
};

/// Draws a joint toward a position. On a turning axis the strengths are per radian and the target is in degrees.
struct JointSpring {
    static void Describe(Table<JointSpring> table);

    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

struct JointMotor {
    static void Describe(Table<JointMotor> table);

    float targetVelocity = 0; ///< Degrees a second.
    float force = 0;          ///< The most torque it gives.
};

/// Lets the body turn about one axis. Angles count from the rest pose, in the sense of `AngleAxis`, within ±180.
class HingeJoint : public Joint {
public:
    static void Describe(Table<HingeJoint> table);

    float Angle() const { return glm::degrees(Twist()); }

    /// In the object's space.
    Vec3 anchor{0};
    Vec3 axis = kRight;
    bool useSpring = false;
    JointSpring spring;
    bool useMotor = false;
    JointMotor motor;
    /// The least and the greatest angle.
    std::optional<Vec2> limits;

private:
    Pose Frame() const override;
    JointAxes Axes() const override;
};

enum class JointMotion { Locked, Limited, Free };
constexpr std::string_view EnumNames(JointMotion) {
    return "Locked Limited Free";
}

/// Locks, limits or frees each of the object's axes: a suspension, a rope, a shoulder.
class ConfigurableJoint : public Joint {
public:
    static void Describe(Table<ConfigurableJoint> table);

    /// In the object's space.
    Vec3 anchor{0};
    /// In the connected body's space; when left out, wherever `anchor` is at rest.
    std::optional<Vec3> connectedAnchor;
    JointMotion xMotion{}, yMotion{}, zMotion{};
    /// Keep the turn about y within ±80 degrees.
    JointMotion angularXMotion{}, angularYMotion{}, angularZMotion{};
    /// How far a limited axis goes either way, in units and in degrees.
    float linearLimit = 0;
    float angularLimit = 0;
    /// Each acts on all the axes of its kind that are not locked.
    JointSpring linearSpring, angularSpring;

private:
    Pose Frame() const override;
    std::optional<Vec3> ConnectedPoint() const override;
    JointAxes Axes() const override;
};

} // namespace Engine
