#pragma once

#include <string>

#include "engine/assets/table.h"

namespace Testing {

/// A stretch for which the player lets go.
struct Release {
    static void Describe(Engine::Table<Release> table);

    float at = 0; ///< Starts when the driver passes this world x.
    float seconds = 0;
};

/// How one level is meant to be won: `tests/play/plans/<level>.json`.
struct Plan {
    static void Describe(Engine::Table<Plan> table);
    /// The plan of the level that is loaded.
    static Plan ForCurrentLevel();

    /// The vehicle, drawn as a blueprint's rows over the whole zone. The player's parts go by their template names
    /// ("wheel_1"), the level's and the special ones by their entries' ("Star", "Ram"), and move where they are drawn.
    std::vector<std::string> build;
    std::vector<Release> releases; ///< In order; between them the player holds.
};

} // namespace Testing
