#pragma once

#include <memory>
#include <optional>

#include "engine/physics/backend/joint_axes.h"
#include "engine/physics/backend/pose.h"
#include "engine/scene/component.h"

namespace Engine {
namespace Backend {
class Link;
}
class Rigidbody;

/// Ties the body of its object to another. The kinds are in joints.h; all fields may be changed at any time.
///
/// The joint takes its rest pose at the first step in which one of the two bodies is dynamic, so both can be moved
/// freely while they are kinematic. It breaks (see `IJointListener`) under too much load, and in the step after
/// either body is destroyed.
class Joint : public Component {
public:
    ~Joint() override;
    static void Describe(Table<Joint> table);

    /// The mean force on the body over the last step, in newtons.
    Vec3 CurrentForce() const;

    /// When left empty, the joint holds on to the world.
    Ref<Rigidbody> connectedBody;
    /// Newtons and newton-metres, as means over a step. At 0 or less the joint breaks in the next step.
    float breakForce = kInfinity;
    float breakTorque = kInfinity;
    /// Whether the two bodies still collide with each other.
    bool enableCollision = false;

protected:
    Joint();

    /// Where the joint is and how its axes lie, in world space.
    virtual Pose Frame() const = 0;
    /// The point that the frame is drawn to, when that is not where it starts.
    virtual std::optional<Vec3> ConnectedPoint() const { return {}; }
    virtual JointAxes Axes() const = 0;
    /// Radians turned about the frame's z axis since the rest pose.
    float Twist() const;

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    /// Makes, updates or drops the link for the coming step.
    void Prepare();
    bool CanAct() const;
    bool HasLostABody() const;
    bool HasSnapped() const;

    std::unique_ptr<Backend::Link> _link;
    Ref<Rigidbody> _ownBody, _linkedTo;
};

} // namespace Engine
