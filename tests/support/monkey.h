#pragma once

namespace Testing {

class Driver;

/// Spends `seconds` of game time on random taps, drags and holds, mostly aimed at what is on screen. The same seed
/// on the same save makes the same moves.
void PlayLikeAMonkey(Driver& game, float seconds, int seed);

} // namespace Testing
