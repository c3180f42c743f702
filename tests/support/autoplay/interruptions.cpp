#include "support/autoplay/interruptions.h"

#include "engine/render/camera.h"
#include "screens/popups/block_interactable.h"
#include "screens/tutorial/tutorial_hand.h"
#include "support/targets.h"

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

void FollowTheHand(Driver& game) {
    constexpr int kMostGestures = 12;
    constexpr int kFramesToNextStep = 3;
    const auto pointAt = [](const Engine::SceneObject& object) {
        return Targets::At(Engine::Camera::Main()->WorldToScreenPoint(object.Position()));
    };
    for (int gestures = 0; gestures < kMostGestures; ++gestures) {
        DismissInterruptions(game);
        game.Step(kFramesToNextStep);
        const auto [from, to] = Game::TutorialHand::Instance->Shown();
        if (!from || from->Name() == "StartButton") return;
        to ? game.Drag(pointAt(*from), pointAt(*to)) : game.Tap(from->Name());
    }
}

} // namespace Testing
