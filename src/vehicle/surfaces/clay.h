#pragma once

#include <map>

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// A surface that ties whatever touches it to the place of that touch. The pull grows with the square of the gap, and
/// ends once the gap has passed `clayDistanceSeparate`.
class Clay : public Component, public ICollisionListener {
public:
    static void Describe(Table<Clay> table);

private:
    struct Hold {
        Ref<Rigidbody> Rb;
        Vec3 Point, Normal;
    };

    void OnCollisionEnter(const Collision& collision) override;
    void FixedUpdate() override;

    /// False when the hold has torn.
    bool Pull(const Collider& collider, const Hold& hold) const;

    float clayForce = 0;
    float clayDistanceSeparate = 0;
    EventList touched;

    std::map<Ref<Collider>, Hold> _clayedBodies;
};

} // namespace Game
