/*
 * Stores the throttle in Fire and turns it into a push on the main body at each physics step.
 */
#include "vehicle/parts/attached/turbo_part.h"

#include "engine/physics/rigidbody.h"

namespace Game {

void TurboPart::Describe(Table<TurboPart> table) {
    Part::Describe(table);
    table.Field<&TurboPart::force>("force");
    table.Field<&TurboPart::maxSpeed>("maxSpeed");
    table.Required<&TurboPart::forceFormula>("forceFormula");
}

void TurboPart::Fire(float amount, bool /*hold*/) {
    if (!_connected) return;
    // `_broken` is read here, so a broken engine's thrust falls to 0 at the next call.
    _rpm = _broken ? 0 : amount;
    OnRpmChange(_rpm);
}

void TurboPart::FixedUpdateInGame() {
    if (!_connected) return;
    Rigidbody& body = *MainBody();
    const Vec3 direction = GetForceDir();
    const float speedRatio = glm::length(body.Velocity() * direction) / maxSpeed;
    // With a force of 200, a curve value of 0.4 and half throttle, the push is 40.
    body.AddForce(direction * (forceFormula.Evaluate(Clamp01(speedRatio)) * force * _rpm));
}

} // namespace Game
