#pragma once

#include "support/autoplay/pilot.h"

namespace Testing {

struct LevelWon {
    std::string name;
    int attempts = 0;
    bool improvised = false; ///< The plan could not be followed with the coins and the room at hand.
    RideResult ride;
    int spent = 0; ///< On parts, before the ride.
    int money = 0; ///< In the wallet afterwards.
};

/// From wherever the game is, wins the next `count` levels by pointer alone, each by its `Plan`, with the money that
/// the game pays. Short of money, room or fuel, it does what a person would. Throws `DriverError` when it cannot win.
std::vector<LevelWon> Autoplay(Driver& game, int count);

/// From wherever the game is, gets to the build screen of a level.
void ReachBuildScreen(Driver& game);

/// The playable levels, in order. The last world is coming soon.
std::vector<std::string> LevelNames();

/// For tuning: launches the game in the build phase of the named level, with the earlier ones won and money to spare.
void OpenLevel(Driver& game, std::string_view name);

} // namespace Testing
