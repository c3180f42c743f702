/*
 * When the ride starts, this code measures the vehicle's colliders, hangs the camera's point at
 * their centre and lowers the root by the gap to the ground. From then on each frame eases the
 * throttle towards the hold and passes both to the parts that were found at the start.
 */
#include "game/flow/car.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/flow/follow_point.h"
#include "game/flow/game_manager.h"
#include "vehicle/parts/part_interfaces.h"
#include "vehicle/parts/player_part.h"

namespace Game {

void Car::Describe(Table<Car> table) {
    table.Order(-1);
    table.Field<&Car::controlSmooth>("controlSmooth");
}

void Car::OnCreate() {
    Instance = this;
    GameManager::OnGameStart.Subscribe(this, &Car::OnGameStart);
}

Bounds Car::ColliderBounds() const {
    const std::vector<Ref<Collider>> colliders = Owner().GetAllInChildren<Collider>(Inactive::Include);
    // `at` throws on an empty list, so the vehicle needs at least one collider by the time the
    // ride starts.
    Bounds bounds = colliders.at(0)->WorldBounds();
    for (const Ref<Collider>& collider : colliders) bounds.Encapsulate(collider->WorldBounds());
    return bounds;
}

void Car::OnGameStart() {
    constexpr float kDropWithoutGround = 11.5f;
    _rpmHandlers = Owner().GetAllInChildren<IRPMHandler>();

    const Bounds bounds = ColliderBounds();
    Follow = SceneObject::Create("FollowCar", Owner().GetInChildren<PlayerPart>()->Follow);
    // Position comes before `Add`, because `FollowPoint::OnCreate` takes its offset from it.
    Follow->SetPosition(bounds.Center());
    Follow->Add<FollowPoint>();

    const std::optional<RaycastHit> ground = Physics::Raycast({bounds.min, kDown});
    Owner().SetPosition(Owner().Position() + kDown * (ground ? ground->distance : kDropWithoutGround));
    Physics::SyncTransforms();
}

void Car::Update() {
    if (!_rpmHandlers) return;
    const bool hold = Input::IsHeld();
    // From 0 with `controlSmooth` 1 and frames of 0.02 s, a hold gives 0.02, then 0.0396.
    _control = Lerp(_control, hold ? 1.0f : 0.0f, Time::Delta() * controlSmooth);
    for (const Ref<IRPMHandler>& handler : *_rpmHandlers) {
        if (handler) handler->Fire(_control, hold);
    }
}

} // namespace Game
