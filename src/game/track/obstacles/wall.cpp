/*
 * Swaps the wall for its debris after a strong collision or a broken joint.
 */
#include "game/track/obstacles/wall.h"

namespace Game::Obstacles {

void Wall::Describe(Table<Wall> table) {
    table.Required<&Wall::debris>("debris");
    table.Field<&Wall::breakForce>("breakForce");
}

void Wall::OnCollisionEnter(const Collision& collision) {
    // An impulse equal to `breakForce` still leaves the wall standing.
    if (glm::length(collision.impulse) > breakForce) Collapse();
}

void Wall::Collapse() {
    Destroy();
    Owner().SetActive(false);
    debris->SetActive(true);
}

} // namespace Game::Obstacles
