#pragma once

#include "support/driver.h"

namespace Testing {

/// Answers and closes whatever stands in front of the game, until nothing does.
void DismissInterruptions(Driver& game);

/// Presses a button that plays a video, once one is ready, and sits through it. False when there is no such button.
bool WatchVideo(Driver& game, std::string_view button);

/// Makes the tap or drag that the tutorial hand shows. False when it shows none, or the start button.
bool FollowOneGesture(Driver& game);

/// Does what the tutorial hand shows on the build screen, up to pressing start.
void FollowTheHand(Driver& game);

} // namespace Testing
