/*
 * Remembers where each collider touched the surface and pulls its body back there in every physics
 * step, until the hold tears or the collider or body is gone.
 */
#include "vehicle/surfaces/clay.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Game {

void Clay::Describe(Table<Clay> table) {
    table.Field<&Clay::clayForce>("clayForce");
    table.Field<&Clay::clayDistanceSeparate>("clayDistanceSeparate");
    table.Field<&Clay::touched>("touched");
}

void Clay::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty()) return;
    // A collider that touches again keeps its one entry, but is tied to the new place.
    Hold& hold = _clayedBodies.try_emplace(&collision.other, Hold{collision.other.Body()}).first->second;
    hold.Point = collision.contacts.front().point;
    hold.Normal = collision.contacts.front().normal;
    touched.Invoke();
}

void Clay::FixedUpdate() {
    std::erase_if(_clayedBodies, [this](const auto& entry) {
        const auto& [collider, hold] = entry;
        return !collider || !hold.Rb || !Pull(*collider, hold);
    });
}

bool Clay::Pull(const Collider& collider, const Hold& hold) const {
    const Vec3 grip = collider.ClosestPoint(hold.Point) + hold.Normal;
    const Vec3 gap = hold.Point - grip;
    const float distance = glm::length(gap);
    // `gap` times its length gives the square: with a `clayForce` of 50, a gap of 1 pulls with 50
    // and a gap of 2 with 200.
    hold.Rb->AddForceAtPosition(gap * distance * clayForce, grip);
    return distance <= clayDistanceSeparate;
}

} // namespace Game
