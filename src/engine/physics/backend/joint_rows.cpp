/*
 * Presents one joint to Bullet's solver as rows. SetAxis hands locks and limits to the base class
 * and keeps the axis for its spring and motor. In a solve, getInfo1 announces how many rows there
 * are and getInfo2 then fills them, the base class's first, followed by a spring row and a motor
 * row for the axes that have them. Both passes must apply the same tests to unchanged axes, or the
 * rows written would not match the count. The impulse caps go on last, over all the rows.
 */
#include "engine/physics/backend/joint_rows.h"

#include <algorithm>

namespace Engine::Backend {
namespace {

bool IsAngular(int index) {
    return index >= JointRows::kFirstAngularAxis;
}

// A locked axis, whose min equals its max, gets neither spring nor motor.
bool Moves(const JointAxis& axis) {
    return axis.isFree || axis.min < axis.max;
}

bool HasSpring(const JointAxis& axis) {
    return Moves(axis) && (axis.spring > 0 || axis.damper > 0);
}

bool HasMotor(const JointAxis& axis) {
    return Moves(axis) && axis.motorForce > 0;
}

} // namespace

JointRows::JointRows(btRigidBody& anchor, btRigidBody& body)
    : btGeneric6DofSpring2Constraint(anchor, body, btTransform::getIdentity(), btTransform::getIdentity()) {}

void JointRows::SetAxis(int index, const JointAxis& axis) {
    _axes[index] = axis;
    // A lower limit above the upper one is how Bullet marks a free axis.
    if (axis.isFree) return setLimit(index, 1, -1);
    // Bullet measures the turn of the anchor against the body.
    if (IsAngular(index)) return setLimitReversed(index, axis.min, axis.max);
    setLimit(index, axis.min, axis.max);
}

btScalar JointRows::PositionOn(int index) const {
    // The sign is flipped to agree with the reversed limits of SetAxis.
    return IsAngular(index) ? -getAngle(index - kFirstAngularAxis) : getRelativePivotPosition(index);
}

void JointRows::getInfo1(btConstraintInfo1* info) {
    btGeneric6DofSpring2Constraint::getInfo1(info);
    _limitRows = info->m_numConstraintRows;
    for (const JointAxis& axis : _axes) info->m_numConstraintRows += HasSpring(axis) + HasMotor(axis);
}

void JointRows::getInfo2(btConstraintInfo2* info) {
    btGeneric6DofSpring2Constraint::getInfo2(info);
    int rows = _limitRows;
    for (int index = 0; index < std::ssize(_axes); ++index) {
        if (HasSpring(_axes[index])) WriteSpring(*info, rows++ * info->rowskip, index);
        if (HasMotor(_axes[index])) WriteMotor(*info, rows++ * info->rowskip, index);
    }
    for (int at = 0; at < rows * info->rowskip; at += info->rowskip) {
        // The base class does not tell which of its rows are which, so the kind is read from the
        // Jacobian: a row without a linear part is angular.
        const btScalar* linear = info->m_J1linearAxis + at;
        const btScalar cap = linear[0] != 0 || linear[1] != 0 || linear[2] != 0 ? linearCap : angularCap;
        info->m_lowerLimit[at] = std::clamp(info->m_lowerLimit[at], -cap, cap);
        info->m_upperLimit[at] = std::clamp(info->m_upperLimit[at], -cap, cap);
    }
}

// Gives the force that an implicit step would, but never more than it takes to reach the speed at which spring
// and damper cancel. That is stable at any strength.
void JointRows::WriteSpring(btConstraintInfo2& info, int at, int index) const {
    const JointAxis& axis = _axes[index];
    const btScalar time = 1 / info.fps;
    const btScalar speed = WriteDirection(info, at, index);
    // With spring 100, damper 10, a step of 0.01 and a body at rest 0.11 short of its target,
    // resistance is 11, the settled speed 1 and the impulse 0.11. The row may then give from 0 to
    // 0.11, so it cannot pull the wrong way.
    const btScalar resistance = axis.damper + axis.spring * time;
    const btScalar settledSpeed = axis.spring * (axis.springTarget - PositionOn(index)) / resistance;
    const btScalar impulse = (settledSpeed - speed) * resistance * time;
    info.m_constraintError[at] = settledSpeed;
    info.m_lowerLimit[at] = std::min<btScalar>(impulse, 0);
    info.m_upperLimit[at] = std::max<btScalar>(impulse, 0);
}

void JointRows::WriteMotor(btConstraintInfo2& info, int at, int index) const {
    WriteDirection(info, at, index);
    info.m_constraintError[at] = _axes[index].motorSpeed;
    // The solver bounds impulses, not forces: 600 at 60 steps a second allows 10 per step.
    info.m_upperLimit[at] = _axes[index].motorForce / info.fps;
    info.m_lowerLimit[at] = -info.m_upperLimit[at];
}

btScalar JointRows::WriteDirection(btConstraintInfo2& info, int at, int index) const {
    const btVector3 none(0, 0, 0);
    const btVector3 along = IsAngular(index) ? none : m_calculatedTransformA.getBasis().getColumn(index);
    const auto about = [&](const btRigidBody& body) {
        if (IsAngular(index)) return getAxis(index - kFirstAngularAxis);
        // Both arms end at the body's pivot, so the two sides push at one point and add no net
        // turning, even when the frames have drifted apart.
        return (m_calculatedTransformB.getOrigin() - body.getCenterOfMassPosition()).cross(along);
    };
    const btVector3 aboutAnchor = about(m_rbA);
    const btVector3 aboutBody = about(m_rbB);
    for (int i = 0; i < 3; ++i) {
        info.m_J1linearAxis[at + i] = -along[i];
        info.m_J1angularAxis[at + i] = -aboutAnchor[i];
        info.m_J2linearAxis[at + i] = along[i];
        info.m_J2angularAxis[at + i] = aboutBody[i];
    }
    // This is the Jacobian just written times the velocities, so its signs must change together
    // with those above.
    return along.dot(m_rbB.getLinearVelocity() - m_rbA.getLinearVelocity()) +
           aboutBody.dot(m_rbB.getAngularVelocity()) - aboutAnchor.dot(m_rbA.getAngularVelocity());
}

} // namespace Engine::Backend
