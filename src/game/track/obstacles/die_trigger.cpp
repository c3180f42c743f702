/*
 * Answers the first matching collider by showing an optional effect, then raising the static
 * event, then the configured restart event.
 */
#include "game/track/obstacles/die_trigger.h"

#include "engine/scene/templates.h"
#include "game/track/vehicle_layer.h"

namespace Game::Obstacles {

void DieTrigger::Describe(Table<DieTrigger> table) {
    table.Required<&DieTrigger::restartEvent>("restartEvent");
    table.Field<&DieTrigger::onlyPlayerBlock>("onlyPlayerBlock");
    table.Field<&DieTrigger::effect>("effect");
}

void DieTrigger::OnTriggerEnter(Collider& other) {
    if (_work || !(onlyPlayerBlock ? IsDriver(other) : IsVehicle(other))) return;
    // Set before the events go out, so further colliders can't fail the same ride twice.
    _work = true;
    if (effect) Instantiate(effect, {.position = other.Owner().Position()});
    DieTriggerEvent();
    if (restartEvent) restartEvent->Invoke();
}

} // namespace Game::Obstacles
