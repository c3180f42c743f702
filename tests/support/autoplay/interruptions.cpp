#include "support/autoplay/interruptions.h"

#include "screens/popups/block_interactable.h"

namespace Testing {
namespace {

/// The button that makes each kind of window go away.
constexpr std::array kWaysOut{"AdCloseButton", "AcceptButton", "NewPartButton",
                              "GiftButton",    "LaterButton",  "CloseButton"};

} // namespace

void DismissInterruptions(Driver& game) {
    constexpr int kMostTries = 200;
    constexpr float kPause = 0.1f;
    for (int tries = 0; tries < kMostTries; ++tries) {
        const auto wayOut = std::ranges::find_if(kWaysOut, [&game](const char* name) { return game.Sees(name); });
        // The map's first hint blocks everything but the level that it points at.
        const bool waiting = Game::BlockInteractable::Blocked() && CurrentPhase() != Phase::Map;
        if (wayOut == kWaysOut.end() && !waiting) return;
        if (wayOut != kWaysOut.end()) game.Tap(*wayOut);
        game.Wait(kPause);
    }
    throw DriverError("a window will not close");
}

} // namespace Testing
