/*
 * Takes the offset once at creation and reapplies it in each late update; without a parent the
 * point stays put.
 */
#include "game/flow/follow_point.h"

namespace Game {

void FollowPoint::OnCreate() {
    if (const Ref<SceneObject> parent = Owner().Parent()) _offset = Owner().Position() - parent->Position();
}

void FollowPoint::LateUpdate() {
    if (const Ref<SceneObject> parent = Owner().Parent()) Owner().SetPosition(parent->Position() + _offset);
}

} // namespace Game
