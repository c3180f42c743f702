#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game {

/// Shields the vehicle for a moment when its object enters a trigger tagged "Obstacle". A shield that was already on
/// for another reason is left alone.
class ShieldChit : public Component, public ITriggerListener {
public:
    static void Describe(Table<ShieldChit> table);

private:
    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    void OnDestroy() override { EndShield(); }
    void EndShield();

    float timeShield = 1; ///< Seconds from the last trigger.

    float _timer = 0;
    bool _activated = false;
};

} // namespace Game
