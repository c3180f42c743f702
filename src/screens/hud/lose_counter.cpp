/*
 * Adds up the time for which the driver's body stays at or below the speed threshold, and resets
 * it on movement. It runs only between game start and finish, and disables itself after the
 * restart event, so that fires once.
 */
#include "screens/hud/lose_counter.h"

#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "foundation/events/scriptable_event.h"
#include "game/flow/game_manager.h"
#include "vehicle/parts/player_part.h"

namespace Game {

void LoseCounter::Describe(Table<LoseCounter> table) {
    table.Required<&LoseCounter::window>("window");
    table.Required<&LoseCounter::textSeconds>("textSeconds");
    table.Field<&LoseCounter::timeToKill>("timeToKill");
    table.Field<&LoseCounter::moveThreshold>("moveThreshold");
    table.Field<&LoseCounter::showTime>("showTime");
    table.Required<&LoseCounter::restartEvent>("restartEvent");
}

void LoseCounter::LateUpdate() {
    if (!GameManager::GameStarted || GameManager::PlayerFinished || !PlayerPart::Instance) return;
    const Ref<Rigidbody> body = PlayerPart::Instance->MainBody();
    if (!body) return;

    // Comparing squares saves a root: a threshold of 0.25 means a speed of 0.5.
    if (SquaredLength(body->Velocity()) > moveThreshold) {
        _timer = 0;
        window->SetActive(false);
    }
    _timer += Time::Delta();
    const float remaining = static_cast<float>(timeToKill) - _timer;
    // With timeToKill 10 and showTime 3 the window appears after 7 still seconds.
    if (remaining > static_cast<float>(showTime)) return;

    window->SetActive(true);
    // 2.6 reads as 3; the floor of 1 keeps 0 off the screen during the last half second.
    textSeconds->SetText(std::to_string(std::max(1, RoundToInt(remaining))));
    if (remaining >= 0) return;
    LoseCounterEnd();
    restartEvent->Invoke();
    SetEnabled(false);
}

} // namespace Game
