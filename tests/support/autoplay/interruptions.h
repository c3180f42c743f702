#pragma once

#include "support/driver.h"

namespace Testing {

/// Answers and closes whatever stands in front of the game, until nothing does.
void DismissInterruptions(Driver& game);

} // namespace Testing
