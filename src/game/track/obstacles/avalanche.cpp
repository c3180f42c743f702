/*
 * Moves the avalanche through three stages: waiting, approaching the start of the track, and
 * following the track to its end. OnGameStart begins a delay that sets `_move`, and Update then
 * picks the stage from `_move` and `_moveToStart`.
 */
#include "game/track/obstacles/avalanche.h"

#include "foundation/timer_extension.h"
#include "game/flow/game_manager.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"

namespace Game::Obstacles {
namespace {

constexpr float kHeadStartSeconds = 3;
// Compared with a squared length, so it stands for a distance of 1e-5.
constexpr float kArrivedSquared = 1e-10f;
/// After the level's track has been published.
constexpr int kExecutionOrder = 10;

} // namespace

void Avalanche::Describe(Table<Avalanche> table) {
    table.Order(kExecutionOrder);
    table.Field<&Avalanche::speed>("speed");
    table.Field<&Avalanche::startOffset>("startOffset");
    table.Field<&Avalanche::setOff>("setOff");
}

void Avalanche::OnCreate() {
    GameManager::OnGameStart.Subscribe(this, &Avalanche::OnGameStart);
    // Read once here, so the track must already be published, which the execution order provides
    // for.
    _spline = LevelThings::SplineProgress::Spline;
    _startPos = _spline->Owner().TransformPoint(_spline->GetSampleAtDistance(0).location);
    Owner().SetPosition(_startPos + startOffset);
    AvalancheInitEvent(*this);
}

void Avalanche::OnGameStart() {
    Utils::TimerExtension::Delay(kHeadStartSeconds, [self = Ref(this)] {
        // The avalanche may be gone by the time the delay ends.
        if (!self) return;
        self->_move = true;
        self->setOff.Invoke();
    });
}

void Avalanche::Update() {
    if (!_move) return;
    if (_moveToStart) return MoveToStart();
    FollowTrack();
}

void Avalanche::MoveToStart() {
    const Vec3 position = MoveTowards(Owner().Position(), _startPos, speed * Time::Delta());
    Owner().SetPosition(position);
    _moveToStart = SquaredLength(position - _startPos) >= kArrivedSquared;
}

void Avalanche::FollowTrack() {
    _distance = std::min(_distance + speed * Time::Delta(), _spline->Length());
    // The step that reaches the end still places the object and raises the event. At length 100, a
    // step from 99.8 to 100.3 is cut to 100, and the next Update returns early.
    _move = _distance < _spline->Length();
    const Varbend::CurveSample sample = _spline->GetSampleAtDistance(_distance);
    Owner().SetPosition(_spline->Owner().TransformPoint(sample.location));
    Owner().SetRotation(sample.Rotation());
    AvalanchePositionChanged(_distance);
}

} // namespace Game::Obstacles
