/*
 * Starts a ride and holds or lets go of the throttle, frame by frame, as the given releases say.
 * Referee listens to the game's events and writes the outcome into the same RideResult that Ride
 * fills with position, speed, time and coins. The loop runs for as long as
 * GameManager::GameStarted holds.
 */
#include "support/autoplay/pilot.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/game_manager.h"
#include "game/track/obstacles/die_trigger.h"
#include "game/track/spline_progress.h"
#include "screens/hud/lose_counter.h"
#include "screens/wallets/money_ui.h"
#include "support/autoplay/interruptions.h"
#include "vehicle/parts/player_part.h"

namespace Testing {

using namespace Game;

namespace {

constexpr float kFrame = 1.0f / Driver::kFramesPerSecond;
constexpr float kLongestRide = 120;

/// Writes down how the ride ends.
class Referee : public Object {
public:
    explicit Referee(RideResult& result) {
        const auto endsAs = [&result](const char* end) {
            return [&result, end] {
                // The first cause stands, so a fall after a crash is still a crash; "finish" below
                // overwrites any of them.
                if (result.end.empty()) result.end = end;
            };
        };
        GameManager::OnLevelEnd.Subscribe(this, [&result](int stars) { result.stars = stars; });
        GameManager::OnLevelWinNotClear.Subscribe(this, [&result] { result.end = "finish"; });
        PlayerPart::Instance->OnBreak.Subscribe(this, endsAs("crash"));
        LevelThings::SplineProgress::OnPlayerOverLevelNC.Subscribe(this, endsAs("fall"));
        Obstacles::DieTrigger::DieTriggerEvent.Subscribe(this, endsAs("hazard"));
        LoseCounter::LoseCounterEnd.Subscribe(this, endsAs("stuck"));
        GameManager::UIRestartEvent.Subscribe(this, endsAs("timeout"));
    }
};

} // namespace

void PressStart(Driver& game) {
    DismissInterruptions(game);
    game.Tap("StartButton");
    if (GameManager::GameStarted) return;
    game.Wait(1);
    if (WatchVideo(game, "RefuelButton")) game.Tap("StartButton");
    if (!GameManager::GameStarted) throw DriverError("the ride would not start");
}

RideResult Ride(Driver& game, const Piloting& piloting) {
    RideResult result;
    // Subscribes before start is pressed, so that no early event is missed.
    const Referee referee(result);
    const int moneyBefore = MoneyUI::Money();
    PressStart(game);

    auto next = piloting.releases.begin();
    float holdFrom = 0;
    for (; GameManager::GameStarted; result.seconds += kFrame) {
        if (const Ref<Rigidbody> body = PlayerPart::Instance->MainBody()) {
            result.x = body->Owner().Position().x;
            result.topSpeed = std::max(result.topSpeed, glm::length(body->Velocity()));
            // A release at 50 with a shift of 0.2 s and a speed of 10 triggers at 50 + 10 * 0.2 =
            // 52. If it lasts 0.5 s and begins at 3 s, holding resumes at 3.5 s.
            if (next != piloting.releases.end() && result.x - body->Velocity().x * piloting.shift >= next->at) {
                holdFrom = result.seconds + next++->seconds;
            }
        }
        if (piloting.watch) piloting.watch(result.seconds);

        const bool hold = result.seconds >= holdFrom;
        if (result.seconds > kLongestRide) {
            game.Tap("RestartButton");
        } else if (hold == Input::IsHeld()) {
            game.Step();
        } else {
            // Both calls run a frame themselves, so a change of the throttle needs no extra Step.
            hold ? game.Press() : game.Release();
        }
    }
    result.coins = MoneyUI::Money() - moneyBefore;
    if (Input::IsHeld()) game.Release();
    return result;
}

} // namespace Testing
