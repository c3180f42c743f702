#include "game/flow/camera_controller.h"

#include "engine/render/camera.h"
#include "engine/render/follow_rig.h"
#include "game/flow/car.h"
#include "game/flow/game_manager.h"

namespace Game {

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
}

} // namespace Game
