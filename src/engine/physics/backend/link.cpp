/*
 * Ties a joint to its bodies, its world and its solver rows, and decides when it breaks. The
 * constructor stores the frames relative to the scene objects and registers the link, and Cut
 * undoes that. BeginStep sets caps, frames and axes for a step and clears the totals, to which
 * Strain then adds the load of each sub-step. Both need a link that is not cut.
 */
#include "engine/physics/backend/link.h"

#include <algorithm>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/joint_rows.h"
#include "engine/physics/backend/world.h"

namespace Engine::Backend {
namespace {

/// A capped row never quite reaches its cap.
constexpr btScalar kBreakShare = 0.999;

btScalar ImpulseCap(float strength, btScalar stepTime) {
    // A strength of 600 over a step of 1/60 allows an impulse of 10. The clamp turns the infinite
    // default into Bullet's largest finite number.
    return std::clamp<btScalar>(strength * stepTime, 0, SIMD_INFINITY);
}

} // namespace

Link::Link(World& world, Body& body, Body* anchor, const btTransform& bodyFrame, const btTransform& anchorFrame)
    : _world(world),
      _body(body),
      _anchor(anchor),
      _inBody(body.Transform().inverseTimes(bodyFrame)),
      _inAnchor(anchor ? anchor->Transform().inverseTimes(anchorFrame) : anchorFrame),
      _constraint(std::make_unique<JointRows>(anchor ? anchor->Rigid() : world.Ground(), body.Rigid())) {
    _constraint->setJointFeedback(&_feedback);
    _body.Add(*this);
    if (_anchor) _anchor->Add(*this);
    _world.Add(*this);
}

Link::~Link() {
    Cut();
}

void Link::Cut() {
    // The destructor comes here too, possibly after an earlier cut.
    if (IsCut()) return;
    _constraint.reset();
    _body.Remove(*this);
    if (_anchor) _anchor->Remove(*this);
    _world.Remove(*this);
}

bool Link::Separates(const Body& a, const Body& b) const {
    return !settings.enableCollision && ((&a == &_body && &b == _anchor) || (&b == &_body && &a == _anchor));
}

float Link::Twist() const {
    if (IsCut()) return 0;
    // The bodies may have moved since the solver last worked out the angles.
    _constraint->calculateTransforms();
    return static_cast<float>(_constraint->PositionOn(JointRows::kFirstAngularAxis + 2));
}

void Link::BeginStep(btScalar stepTime) {
    _stepTime = stepTime;
    _impulse.setZero();
    _angularImpulse.setZero();
    _constraint->linearCap = ImpulseCap(settings.breakForce, stepTime);
    _constraint->angularCap = ImpulseCap(settings.breakTorque, stepTime);
    // Bullet's frames are relative to the centre of mass, which can shift as shapes change: a
    // pivot at x = 1 on an object with its centre at 0.25 becomes 0.75.
    _constraint->getFrameOffsetA() = _anchor ? _anchor->MassFrame().inverseTimes(_inAnchor) : _inAnchor;
    _constraint->getFrameOffsetB() = _body.MassFrame().inverseTimes(_inBody);

    // An axis that neither body can move on needs no row: two bodies in a plane are welded by three, not six.
    const JointAxis noRow{.isFree = true};
    const btMatrix3x3 frame = _body.Transform().getBasis() * _inBody.getBasis();
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = frame.getColumn(i);
        const bool slides = _body.CanSlide(axis) || (_anchor && _anchor->CanSlide(axis));
        const bool turns = _body.CanTurn(axis) || (_anchor && _anchor->CanTurn(axis));
        _constraint->SetAxis(i, slides ? settings.axes.linear[i] : noRow);
        _constraint->SetAxis(JointRows::kFirstAngularAxis + i, turns ? settings.axes.angular[i] : noRow);
    }
}

bool Link::Strain(btScalar time) {
    const btVector3& force = _feedback.m_appliedForceBodyB;
    const btVector3 arm = _constraint->getCalculatedTransformB().getOrigin() - _body.Rigid().getCenterOfMassPosition();
    _impulse += force * time;
    // Bullet reports torque about the centre of mass. Taking off the force's leverage leaves the
    // torque at the joint itself: a force of 10 on an arm of 2 would otherwise count as 20.
    _angularImpulse += (_feedback.m_appliedTorqueBodyB - arm.cross(force)) * time;
    return _impulse.length() >= _constraint->linearCap * kBreakShare ||
           _angularImpulse.length() >= _constraint->angularCap * kBreakShare;
}

btTypedConstraint& Link::Constraint() const {
    return *_constraint;
}

} // namespace Engine::Backend
