/*
 * Swaps a prop for its debris on the first collision whose impulse exceeds the limit.
 */
#include "game/track/pickups/destroy_checker.h"

#include "engine/physics/rigidbody.h"

namespace Game::LevelThings {

void DestroyChecker::Describe(Table<DestroyChecker> table) {
    table.Required<&DestroyChecker::debris>("debris");
    table.Field<&DestroyChecker::destroyForce>("destroyForce");
}

void DestroyChecker::OnCollisionEnter(const Collision& collision) {
    // An impulse equal to `destroyForce` breaks nothing, and `_block` keeps later contacts from
    // running the swap again.
    if (_block || glm::length(collision.impulse) <= destroyForce) return;
    _block = true;
    Owner().Child(0).Destroy();
    if (const auto body = Owner().Get<Rigidbody>()) body->Destroy();
    debris->SetActive(true);
}

} // namespace Game::LevelThings
