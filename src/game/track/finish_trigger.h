#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game::LevelThings {

/// The trigger at the finish line. It grades the ride by the star boxes that the driver brought along.
class FinishTrigger : public Component, public ITriggerListener {
public:
    /// With the stars, 1 to 3, each time the driver enters.
    static inline Event<int> OnPlayerEndLevel;
    /// The game manager listens to it; no finish raises it.
    static inline Event<float> OnPlayerFinish;

    static void DebugFinish(int stars) { OnPlayerEndLevel(stars); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    int _partCount = 0; ///< The star boxes at the start of the ride.
};

} // namespace Game::LevelThings
