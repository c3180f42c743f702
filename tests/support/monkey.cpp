/*
 * Plays random gestures until the time is up. Each move draws from one seeded stream, makes a tap,
 * a drag of a part or a long hold, then releases and rests. Points are passed on as `at:` targets,
 * so a press goes to a place and not to a name.
 */
#include "support/monkey.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/screen_query.h"
#include "support/autoplay/interruptions.h"
#include "support/driver.h"
#include "support/targets.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr float kAimedShare = 0.85f;
/// Chance alone would hardly ever get past a lesson.
constexpr float kObedientShare = 0.1f;
// One draw is split by these shares: below 0.45 it is a tap, below 0.8 a drag, and otherwise a
// hold.
constexpr float kTapShare = 0.45f;
constexpr float kDragShare = 0.35f;
constexpr float kLongestHold = 3;
constexpr float kLongestRest = 0.3f;

std::vector<Vec2> ButtonPoints() {
    std::vector<Vec2> points;
    for (const ScreenQuery::Element& button : ScreenQuery::Buttons()) points.push_back(button.rect.Center());
    return points;
}

class Monkey {
public:
    Monkey(Driver& game, int seed) : _game(game), _random(seed) {}

    void MakeAMove(float secondsLeft) {
        // Drawn even if a lesson's gesture is followed instead. Changing the number or order of
        // draws changes what a given seed plays.
        const float choice = _random.Value();
        if (_random.Value() < kObedientShare && FollowOneGesture(_game)) return;
        if (choice < kTapShare) {
            _game.Press(Pick(ButtonPoints()));
        } else if (choice < kTapShare + kDragShare) {
            _game.Press(Pick(Targets::PartPoints()));
            _game.MoveTo(Pick(Targets::ConstructionPoints()));
        } else {
            // With no favourites `Pick` never aims, so the hold begins anywhere on the screen.
            _game.Press(Pick({}));
            _game.Wait(std::min(_random.Range(0.0f, kLongestHold), secondsLeft));
        }
        _game.Release();
        _game.Wait(_random.Range(0.0f, kLongestRest));
    }

private:
    /// Usually one of `favourites`; otherwise anywhere.
    std::string Pick(const std::vector<Vec2>& favourites) {
        if (!favourites.empty() && _random.Value() < kAimedShare) {
            return Targets::At(favourites[_random.Range(0, static_cast<int>(favourites.size()))]);
        }
        const Vec2 point = Vec2{_random.Value(), _random.Value()} * Vec2(Screen::Size());
        // The testers' tools can wipe the save and crash on purpose.
        const Ref<SceneObject> hit = ScreenQuery::HitTest(point);
        // A rejected point is drawn afresh, with a new chance of being aimed.
        return hit && hit->Tag() == "Debug" ? Pick(favourites) : Targets::At(point);
    }

    Driver& _game;
    RandomStream _random;
};

} // namespace

void PlayLikeAMonkey(Driver& game, float seconds, int seed) {
    game.Launch();
    Monkey monkey(game, seed);
    const double end = Time::RealTime() + seconds;
    while (Time::RealTime() < end) monkey.MakeAMove(static_cast<float>(end - Time::RealTime()));
}

} // namespace Testing
