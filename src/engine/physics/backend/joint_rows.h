#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/backend/joint_axes.h"

namespace Engine::Backend {

/// The solver rows of one joint. Bullet's six-axis joint holds the locks and limits. Springs and motors are rows of our
/// own, since its springs are explicit and have to go soft when a light wheel carries a heavy vehicle.
class JointRows final : public btGeneric6DofSpring2Constraint {
public:
    /// Axes 0 to 2 slide, 3 to 5 turn.
    static constexpr int kFirstAngularAxis = 3;

    JointRows(btRigidBody& anchor, btRigidBody& body);

    void SetAxis(int index, const JointAxis& axis);
    /// Of the body against the anchor, as of the last `calculateTransforms`.
    btScalar PositionOn(int index) const;

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;

    /// The most impulse that one row may give.
    btScalar linearCap = SIMD_INFINITY;
    btScalar angularCap = SIMD_INFINITY;

private:
    void WriteSpring(btConstraintInfo2& info, int at, int index) const;
    void WriteMotor(btConstraintInfo2& info, int at, int index) const;
    /// Makes the row at offset `at` measure the body's speed against the anchor on an axis, and returns that speed.
    btScalar WriteDirection(btConstraintInfo2& info, int at, int index) const;

    std::array<JointAxis, 2 * kFirstAngularAxis> _axes;
    int _limitRows = 0;
};

} // namespace Engine::Backend
