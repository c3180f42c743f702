#pragma once

#include "support/autoplay/pilot.h"

namespace Testing {

struct LevelWon {
    std::string name;
    int attempts = 0;
    RideResult ride;
    int spent = 0; ///< On parts, before the ride.
    int money = 0; ///< In the wallet afterwards.
};

/// From wherever the game is, wins the next `count` levels by pointer alone, each by its `Plan`, with the money that
/// the game pays. Throws `DriverError` when a level cannot be afforded or won.
std::vector<LevelWon> Autoplay(Driver& game, int count);

/// For tuning: launches the game in the build phase of the named level, with the earlier ones won and money to spare.
void OpenLevel(Driver& game, std::string_view name);

} // namespace Testing
