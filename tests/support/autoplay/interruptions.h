#pragma once

#include "support/driver.h"

namespace Testing {

/// Answers and closes whatever stands in front of the game, until nothing does.
void DismissInterruptions(Driver& game);

/// Does what the tutorial hand shows on the build screen, up to pressing start.
void FollowTheHand(Driver& game);

} // namespace Testing
