#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game {

/// A trigger volume that changes the grip of the wheels inside it. Where several overlap, their values are averaged.
class SurfaceBehaviour : public Component, public ITriggerListener {
public:
    static void Describe(Table<SurfaceBehaviour> table);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float coupling = 1; ///< The share of the brake force that acts.
    float braking = 0;  ///< Newtons of drag on each touching wheel, for each unit of its speed.
};

} // namespace Game
