/*
 * Applies the push once per collider, so a body with two colliders inside gets twice `force`; the
 * driver's colliders also raise the static event.
 */
#include "vehicle/surfaces/force_field.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/parts/player_part.h"

namespace Game {

void ForceField::Describe(Table<ForceField> table) {
    table.Field<&ForceField::force>("force");
}

void ForceField::OnTriggerStay(Collider& other) {
    if (other.Owner().Get<PlayerPart>()) ExternalForceEvent(force);
    if (const Ref<Rigidbody> body = other.Body()) body->AddForce(-Owner().Up() * force);
}

} // namespace Game
