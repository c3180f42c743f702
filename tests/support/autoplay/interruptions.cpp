/*
 * Gets windows and tutorial prompts out of the way with the driver's own pointer calls.
 * DismissInterruptions finds a closing button by name and taps it, again and again, until none is
 * seen and input is no longer blocked. FollowTheHand runs it before each gesture, since a window
 * in front could catch the tap or drag, and then lets FollowOneGesture carry out one step of the
 * hand.
 */
#include "support/autoplay/interruptions.h"

#include "engine/render/camera.h"
#include "screens/popups/block_interactable.h"
#include "screens/tutorial/tutorial_hand.h"
#include "support/targets.h"

namespace Testing {
namespace {

/// The button that makes each kind of window go away.
constexpr std::array kWaysOut{"AdCloseButton", "DoneButton", "AcceptButton", "AgreeButton",
                              "NewPartButton", "GiftButton", "LaterButton",  "CloseButton"};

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
        // Also lets time pass when input is blocked with no button to tap; 200 pauses of 0.1 s
        // give up after some 20 s.
        game.Wait(kPause);
    }
    throw DriverError("a window will not close");
}

bool WatchVideo(Driver& game, std::string_view button) {
    constexpr float kLoading = 1, kPlaying = 5;
    if (!game.Sees(button)) return false;
    game.Wait(kLoading);
    game.Tap(button);
    game.Wait(kPlaying);
    return true;
}

bool FollowOneGesture(Driver& game) {
    if (!Game::TutorialHand::Instance) return false;
    const auto pointAt = [](const Engine::SceneObject& object) {
        return Targets::At(Engine::Camera::Main()->WorldToScreenPoint(object.Position()));
    };
    const auto [from, to] = Game::TutorialHand::Instance->Shown();
    // Tapping a name that cannot be located would throw, so such a hand counts as showing nothing.
    if (!from || from->Name() == "StartButton" || (!to && !Targets::Locate(from->Name()))) return false;
    to ? game.Drag(pointAt(*from), pointAt(*to)) : game.Tap(from->Name());
    return true;
}

void FollowTheHand(Driver& game) {
    constexpr int kMostGestures = 12;
    constexpr int kFramesToNextStep = 3;
    for (int gestures = 0; gestures < kMostGestures; ++gestures) {
        DismissInterruptions(game);
        game.Step(kFramesToNextStep);
        if (!FollowOneGesture(game)) return;
    }
}

} // namespace Testing
