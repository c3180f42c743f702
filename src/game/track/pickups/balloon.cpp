/*
 * Shows a balloon at game start and moves it along the track as a kinematic body, with the driver
 * attached by a joint. SetUp finds the place on the track and connects the joint, Update handles
 * the rope and the gain in speed, and FixedUpdate does the towing. `_distance` and `_timer` link
 * the three.
 */
#include "game/track/pickups/balloon.h"

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/game_manager.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "vehicle/parts/player_part.h"

namespace Game::LevelThings {
namespace {

constexpr float kTowSpeed = 30;
constexpr Vec3 kHoverOffset{0, 8, 0};
constexpr Vec3 kKnotOffset{0, -1, 0};

} // namespace

void Balloon::Describe(Table<Balloon> table) {
    table.Field<&Balloon::groundOffset>("groundOffset");
}

void Balloon::OnCreate() {
    _lineRenderer = Owner().GetInChildren<LineRenderer>();
    _body = Owner().Get<Rigidbody>();
    // While the player builds it would hover over the top of the screen, its rope running through the grid.
    Show(false);
    PlayerPart::Instance->UseBalloon();
    GameManager::OnGameStart.Subscribe(this, &Balloon::SetUp);
}

void Balloon::Update() {
    if (GameManager::GameStarted) {
        _timer = Clamp01(_timer + Time::Delta());
    } else if (PlayerPart::Instance) {
        Owner().SetPosition(PlayerPart::Instance->Owner().Position() + kHoverOffset);
    }
    _lineRenderer->SetPosition(0, Owner().Position() + kKnotOffset);
    if (BallTarget::Instance) _lineRenderer->SetPosition(1, BallTarget::Instance->Owner().Position());
}

void Balloon::Show(bool shown) {
    _lineRenderer->SetEnabled(shown);
    for (const Ref<MeshRenderer>& model : Owner().GetAllInChildren<MeshRenderer>()) model->SetEnabled(shown);
}

void Balloon::SetUp() {
    Show(true);
    _spline = SplineProgress::Spline;
    _body->SetKinematic(true);
    const Vec3 overDriver = PlayerPart::Instance->Owner().Position() + kUp;
    // The projection also fills `_distance`, so towing begins at the point nearest the driver.
    Owner().SetPosition(PointOver(_spline->GetProjectionSample(overDriver, _distance)));
    // Physics has to know the new position before the joint is connected, or the joint would start
    // from the old one.
    Physics::SyncTransforms();
    Owner().Get<ConfigurableJoint>()->connectedBody = PlayerPart::Instance->MainBody();
}

void Balloon::FixedUpdate() {
    if (!GameManager::GameStarted || !_spline) return;
    // Half a second in, a 0.02 s step covers 0.02 * 30 * 0.5 = 0.3 units.
    const float step = Time::Delta() * kTowSpeed * _timer;
    _distance += SplineProgress::Inverse ? -step : step;
    // Past either end there is no track to sample, so the balloon carries on along the world's
    // right axis from where its body is.
    const bool onTrack = _distance > 0 && _distance < _spline->Length();
    _body->MovePosition(onTrack ? PointOver(_spline->GetSampleAtDistance(_distance))
                                : _body->Position() + kRight * step);
}

Vec3 Balloon::PointOver(const Varbend::CurveSample& sample) const {
    // The height follows the track's own up direction, so on a slope the balloon leans with it.
    return _spline->WorldLocation(sample) + sample.Rotation() * kUp * groundOffset;
}

} // namespace Game::LevelThings
