#pragma once

#include <functional>

#include "support/autoplay/plan.h"
#include "support/driver.h"

namespace Testing {

struct RideResult {
    int stars = 0;   ///< 0 for a lost ride.
    std::string end; ///< "finish", "crash", "fall", "hazard", "stuck" or "timeout".
    float seconds = 0;
    float x = 0; ///< Where the driver was last.
    float topSpeed = 0;
    int coins = 0; ///< The money picked up on the way.
};

struct Piloting {
    std::vector<Release> releases;
    float shift = 0; ///< Seconds by which every release comes late.
    /// Called in each frame with the seconds ridden.
    std::function<void(float)> watch = {};
};

/// Presses start, after a video for fuel if there is none.
void PressStart(Driver& game);

/// Presses start and works the throttle until the ride is over.
RideResult Ride(Driver& game, const Piloting& piloting);

} // namespace Testing
