#pragma once

#include <limits>
#include <memory>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/backend/convert.h"
#include "engine/physics/backend/joint_axes.h"

namespace Engine::Backend {

class Body;
class JointRows;
class World;

struct LinkSettings {
    JointAxes axes;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    bool enableCollision = false;
};

/// A joint between `body` and `anchor`, or the world when that is null.
///
/// Bullet's own breaking threshold tests row by row and leaves disabled joints in the solver. Here the rows are capped
/// at the impulse that the joint may give in one step, and the joint is cut once it has given that much.
class Link {
public:
    /// The two frames, in world space, are those that the joint draws together.
    Link(World& world, Body& body, Body* anchor, const btTransform& bodyFrame, const btTransform& anchorFrame);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Takes the joint out of the simulation for good.
    void Cut();
    bool IsCut() const { return _constraint == nullptr; }
    bool Separates(const Body& a, const Body& b) const;

    /// The mean force on `body` over the last step.
    Vec3 Force() const { return ToEngine(_impulse / _stepTime); }
    /// How far `body` has turned about the frame's z axis, in radians.
    float Twist() const;

    void BeginStep(btScalar stepTime);
    /// Adds what the solver applied in a sub-step of length `time`; true when that was too much.
    bool Strain(btScalar time);

    Body& GetBody() const { return _body; }
    Body* Anchor() const { return _anchor; }
    btTypedConstraint& Constraint() const;

    LinkSettings settings;

private:
    World& _world;
    Body& _body;
    Body* _anchor;
    btTransform _inBody;
    btTransform _inAnchor;
    std::unique_ptr<JointRows> _constraint;
    btJointFeedback _feedback;
    btVector3 _impulse{0, 0, 0};
    btVector3 _angularImpulse{0, 0, 0};
    btScalar _stepTime = 1;
};

} // namespace Engine::Backend
