/*
 * Owns the backend link that ties the object's body to another body or to the world. `Prepare`
 * decides whether the link is dropped, made anew or just given fresh settings. A cut link or a
 * destroyed body makes `HasSnapped` true.
 */
#include "engine/physics/joint.h"

#include "engine/physics/backend/link.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

bool WasDestroyed(const Ref<Rigidbody>& body) {
    // A reference to something destroyed tests as empty, yet differs from one that was never set.
    // An unset `connectedBody` therefore means the world and not a loss.
    return !body && body != Ref<Rigidbody>();
}

} // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Table<Joint> table) {
    table.Field<&Joint::connectedBody>("connectedBody");
    table.Field<&Joint::breakForce>("breakForce");
    table.Field<&Joint::breakTorque>("breakTorque");
    table.Field<&Joint::enableCollision>("enableCollision");
}

Vec3 Joint::CurrentForce() const {
    return _link ? _link->Force() : Vec3(0);
}

float Joint::Twist() const {
    return _link ? _link->Twist() : 0;
}

void Joint::OnEnable() {
    _ownBody = Owner().Get<Rigidbody>();
    Simulation::Get().Add(*this);
}

void Joint::OnDisable() {
    _link.reset();
    Simulation::Get().Remove(*this);
}

void Joint::Prepare() {
    // Checked before the search for an own body, which would otherwise replace a destroyed one and
    // hide the loss.
    if (HasLostABody()) return _link.reset();
    if (!_ownBody) _ownBody = Owner().Get<Rigidbody>();
    if (!CanAct()) return _link.reset();

    // The frames are read only when a link is made, so the poses of that moment become the rest
    // pose. Changing `connectedBody` makes a new link and with it a new rest pose.
    if (!_link || _link->IsCut() || _linkedTo != connectedBody) {
        const Pose frame = Frame();
        const Pose connectedFrame{ConnectedPoint().value_or(frame.position), frame.rotation};
        _link = std::make_unique<Backend::Link>(Simulation::Get().World(), *_ownBody->_body,
                                                connectedBody ? connectedBody->_body.get() : nullptr,
                                                Backend::ToBullet(frame), Backend::ToBullet(connectedFrame));
        _linkedTo = connectedBody;
    }
    // Handed over on every call, so changed limits, springs and strengths take effect without a
    // new link.
    _link->settings = {Axes(), breakForce, breakTorque, enableCollision};
}

bool Joint::CanAct() const {
    if (!_ownBody || !_ownBody->IsOn() || _ownBody == connectedBody) return false;
    if (!connectedBody) return !_ownBody->IsKinematic();
    // At least one end has to be dynamic: a kinematic own body with a dynamic partner can act, two
    // kinematic ones cannot.
    return connectedBody->IsOn() && !(_ownBody->IsKinematic() && connectedBody->IsKinematic());
}

bool Joint::HasLostABody() const {
    return WasDestroyed(_ownBody) || WasDestroyed(connectedBody);
}

bool Joint::HasSnapped() const {
    return HasLostABody() || (_link && _link->IsCut());
}

} // namespace Engine
