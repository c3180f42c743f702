/*
 * Translates the fields of each joint kind into what the base class asks for: a world frame,
 * perhaps a point on the connected side, and the settings of three sliding and three turning axes.
 * The frame matters only when a link is made, while the axes are read again each time the joint is
 * prepared. Axes left at their defaults are locked, so a joint opens just those it needs. Angles
 * come in as degrees and leave as radians.
 */
#include "engine/physics/joints.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kRadiansPerDegree = kPi / 180;

/// `unit` takes the limit and the spring's target to world units or radians.
JointAxis AxisOf(JointMotion motion, float limit, const JointSpring& spring, float unit) {
    // A locked axis drops its limit and spring altogether. Otherwise the range is symmetric: a
    // limit of 30 degrees gives about ±0.524 radians. The strengths are not scaled, being per
    // radian already.
    if (motion == JointMotion::Locked) return {};
    return {.isFree = motion == JointMotion::Free,
            .min = -limit * unit,
            .max = limit * unit,
            .spring = spring.spring,
            .damper = spring.damper,
            .springTarget = spring.targetPosition * unit};
}

} // namespace

Pose FixedJoint::Frame() const {
    // The world's axes, so that the back end can leave out those that a plane lock already holds.
    const Vec3 own = Owner().Position();
    // Halfway between the two bodies: at x = 0 and x = 4 the frame sits at x = 2.
    return {connectedBody ? (own + connectedBody->Position()) / 2.0f : own, kNoRotation};
}

void JointSpring::Describe(Table<JointSpring> table) {
    table.Field<&JointSpring::spring>("spring");
    table.Field<&JointSpring::damper>("damper");
    table.Field<&JointSpring::targetPosition>("targetPosition");
}

void JointMotor::Describe(Table<JointMotor> table) {
    table.Field<&JointMotor::targetVelocity>("targetVelocity");
    table.Field<&JointMotor::force>("force");
}

void HingeJoint::Describe(Table<HingeJoint> table) {
    Joint::Describe(table);
    table.Field<&HingeJoint::anchor>("anchor");
    table.Field<&HingeJoint::axis>("axis");
    table.Field<&HingeJoint::useSpring>("useSpring");
    table.Field<&HingeJoint::spring>("spring");
    table.Field<&HingeJoint::useMotor>("useMotor");
    table.Field<&HingeJoint::motor>("motor");
    table.Field<&HingeJoint::limits>("limits");
}

Pose HingeJoint::Frame() const {
    // The hinge turns about the frame's z axis, the one that `Twist` measures. The inner rotation
    // lays it along `axis` in the object's space, and the object's rotation then takes it to the
    // world.
    return {Owner().TransformPoint(anchor), Owner().Rotation() * FromToRotation(kForward, axis)};
}

JointAxes HingeJoint::Axes() const {
    JointAxes axes;
    JointAxis& turn = axes.angular[2];
    // Starts out free, so the limit of 0 has no effect. With `useSpring` off, a default spring of
    // no strength takes the place of the set one.
    turn = AxisOf(JointMotion::Free, 0, useSpring ? spring : JointSpring(), kRadiansPerDegree);
    if (limits) {
        // The range counts only once the axis is no longer free. It is written directly because it
        // need not be symmetric: limits of -45 and 90 become about -0.785 and 1.571.
        turn.isFree = false;
        turn.min = limits->x * kRadiansPerDegree;
        turn.max = limits->y * kRadiansPerDegree;
    }
    if (useMotor) {
        // Only the speed is converted, 90 degrees a second to about 1.571 radians; the force is
        // passed on as it is.
        turn.motorSpeed = motor.targetVelocity * kRadiansPerDegree;
        turn.motorForce = motor.force;
    }
    return axes;
}

void ConfigurableJoint::Describe(Table<ConfigurableJoint> table) {
    Joint::Describe(table);
    table.Field<&ConfigurableJoint::anchor>("anchor");
    table.Field<&ConfigurableJoint::connectedAnchor>("connectedAnchor");
    table.Field<&ConfigurableJoint::xMotion>("xMotion");
    table.Field<&ConfigurableJoint::yMotion>("yMotion");
    table.Field<&ConfigurableJoint::zMotion>("zMotion");
    table.Field<&ConfigurableJoint::angularXMotion>("angularXMotion");
    table.Field<&ConfigurableJoint::angularYMotion>("angularYMotion");
    table.Field<&ConfigurableJoint::angularZMotion>("angularZMotion");
    table.Field<&ConfigurableJoint::linearLimit>("linearLimit");
    table.Field<&ConfigurableJoint::angularLimit>("angularLimit");
    table.Field<&ConfigurableJoint::linearSpring>("linearSpring");
    table.Field<&ConfigurableJoint::angularSpring>("angularSpring");
}

Pose ConfigurableJoint::Frame() const {
    return {Owner().TransformPoint(anchor), Owner().Rotation()};
}

std::optional<Vec3> ConfigurableJoint::ConnectedPoint() const {
    // Without a connected body the anchor goes through unchanged, as a point in the world. When it
    // is left out the result is empty, and the joint uses its own frame's position for both ends.
    return connectedAnchor && connectedBody ? connectedBody->Owner().TransformPoint(*connectedAnchor) : connectedAnchor;
}

JointAxes ConfigurableJoint::Axes() const {
    const auto slide = [&](JointMotion motion) { return AxisOf(motion, linearLimit, linearSpring, 1); };
    // Sliding axes keep their units, while turning ones have the limit and the spring's target
    // converted from degrees.
    const auto turn = [&](JointMotion motion) {
        return AxisOf(motion, angularLimit, angularSpring, kRadiansPerDegree);
    };
    return {{slide(xMotion), slide(yMotion), slide(zMotion)},
            {turn(angularXMotion), turn(angularYMotion), turn(angularZMotion)}};
}

} // namespace Engine
