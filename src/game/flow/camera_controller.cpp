#include "game/flow/camera_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/follow_rig.h"
#include "game/flow/car.h"
#include "game/flow/game_manager.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "vehicle/parts/player_part.h"

namespace Game {
namespace {

/// Below this share of straight up, the track's surface is too steep to stand a camera over.
constexpr float kFlattestUp = 0.3f;

/// The height of the track's surface, carried on sideways from the point of the track nearest to `point`.
float TrackHeight(const Ref<Varbend::Spline>& spline, Vec3 point) {
    if (!spline) return -kInfinity;
    const Varbend::CurveSample sample = spline->GetProjectionSample(point - spline->Owner().Position());
    const Vec3 on = spline->WorldLocation(sample);
    const Vec3 up = spline->Owner().Rotation() * sample.Rotation() * kUp;
    if (up.y < kFlattestUp) return on.y;
    return on.y - (up.x * (point.x - on.x) + up.z * (point.z - on.z)) / up.y;
}

} // namespace

void CameraController::Describe(Table<CameraController> table) {
    table.Field<&CameraController::offsetInGame>("offsetInGame");
    table.Field<&CameraController::rotationInGame>("rotationInGame");
    table.Field<&CameraController::ignoreDistance>("ignoreDistance");
}

void CameraController::OnCreate() {
    GameManager::OnGameStart.Subscribe(this, &CameraController::OnGameStart);
}

void CameraController::OnGameStart() {
    constexpr float kRideFieldOfView = 60;
    FollowRig& rig = *Owner().Get<FollowRig>();
    rig.SetFollow(Car::Follow);
    Owner().Get<Camera>()->fieldOfView = kRideFieldOfView;
    rig.followOffset = offsetInGame;
    Owner().SetRotation(Euler(rotationInGame));
    rig.SetFloor([spline = LevelThings::SplineProgress::Spline](Vec3 point) { return TrackHeight(spline, point); });
    PlayerPart::Instance->OnBreak.Subscribe(this, &CameraController::FollowRemains);
}

// The driver's template puts its ragdoll before its debris, so the first loose body under it is the driver's own.
void CameraController::FollowRemains() {
    const Ref<PlayerPart> driver = PlayerPart::Instance;
    for (const Ref<Rigidbody>& body : driver->Owner().GetAllInChildren<Rigidbody>()) {
        if (&body->Owner() == &driver->Owner()) continue;
        Owner().Get<FollowRig>()->Retarget(Ref<SceneObject>(&body->Owner()));
        return;
    }
}

} // namespace Game
