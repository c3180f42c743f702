#pragma once

#include <string_view>

namespace Testing {

enum class Phase { Loading, Map, Build, Ride, Result };

constexpr std::string_view EnumNames(Phase) {
    return "loading map build ride result";
}

/// Where the player stands.
struct GameState {
    Phase phase = Phase::Loading;
    int world = 0; ///< From 0.
    int level = 0; ///< From 0.
    int money = 0;
    float progress = 0; ///< Along the track, 0..1.
    int errors = 0;     ///< Error lines logged so far, in a test since it began.
};

/// A lost ride lasts until the screen has faded out.
Phase CurrentPhase();
/// The same, but the build phase that follows a lost ride is reached only when the screen has faded in again.
bool HasReached(Phase phase);
GameState CurrentGameState();

} // namespace Testing
