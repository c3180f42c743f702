#pragma once

#include "foundation/prelude.h"

namespace Game::LevelReports {

// What the analytics hear of the current level's course.

void BuildStarted(int attempts);
/// `placement` is where the player goes next: "level" or "map".
void BuildEnded(int attempts, std::string_view placement);
void RideStarted();
void RideEnded(bool won);

} // namespace Game::LevelReports
