#include "support/game_state.h"

#include "engine/core/log.h"

namespace Testing {

Phase CurrentPhase() {
    return Phase::Loading;
}

GameState CurrentGameState() {
    return {.phase = CurrentPhase(), .errors = Engine::Log::ErrorCount()};
}

} // namespace Testing
