#pragma once

#include "foundation/prelude.h"

namespace Game {

class IRPMHandler;

/// The root that the vehicle is built under. It sets the vehicle on the ground when the ride starts, and from then on
/// turns the player's hold into one smoothed throttle for all its parts.
class Car : public Component {
public:
    static void Describe(Table<Car> table);

    static inline Ref<Car> Instance;
    /// The point that the camera follows during the ride.
    static inline Ref<SceneObject> Follow;

private:
    void OnCreate() override;
    void Update() override;
    void OnGameStart();
    Bounds ColliderBounds() const;

    float controlSmooth = 1; ///< How fast the throttle follows the hold, per second.

    float _control = 0;
    std::optional<std::vector<Ref<IRPMHandler>>> _rpmHandlers; ///< Absent until the ride starts.
};

} // namespace Game
