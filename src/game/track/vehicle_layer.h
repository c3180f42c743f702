#pragma once

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

// How the things of a level recognise the vehicle.
namespace Game {

inline constexpr int kVehicleLayer = 3;

inline bool IsVehicle(const Collider& collider) {
    return collider.Owner().Layer() == kVehicleLayer;
}

inline bool IsDriver(const Collider& collider) {
    return IsVehicle(collider) && collider.Owner().Tag() == "Player";
}

} // namespace Game
