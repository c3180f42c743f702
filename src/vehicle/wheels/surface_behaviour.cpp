/*
 * Registers this surface with a wheel on entry and withdraws it on exit. The component itself is
 * the key, so leaving one of several overlapping surfaces keeps the others' values. Colliders
 * without a `CustomWheel` are ignored.
 */
#include "vehicle/wheels/surface_behaviour.h"

#include "engine/physics/collider.h"
#include "vehicle/wheels/custom_wheel.h"

namespace Game {

void SurfaceBehaviour::Describe(Table<SurfaceBehaviour> table) {
    table.Field<&SurfaceBehaviour::coupling>("coupling");
    table.Field<&SurfaceBehaviour::braking>("braking");
}

void SurfaceBehaviour::OnTriggerEnter(Collider& other) {
    if (const Ref<CustomWheel> wheel = other.Owner().Get<CustomWheel>()) wheel->SetBehaviour(braking, coupling, this);
}

void SurfaceBehaviour::OnTriggerExit(Collider& other) {
    if (const Ref<CustomWheel> wheel = other.Owner().Get<CustomWheel>()) wheel->ClearBehaviour(this);
}

} // namespace Game
