/*
 * Switching the component on sets the global gravity and announces it; switching it off restores
 * `kNormal`, not the value set before.
 */
#include "game/track/pickups/gravitation.h"

#include "engine/physics/physics.h"

namespace Game::LevelThings {

void Gravitation::Describe(Table<Gravitation> table) {
    table.Field<&Gravitation::gravitation>("gravitation");
}

void Gravitation::OnEnable() {
    Physics::SetGravity(gravitation);
    GravitationChangedEvent(gravitation);
}

void Gravitation::OnDisable() {
    Physics::SetGravity(kNormal);
}

} // namespace Game::LevelThings
