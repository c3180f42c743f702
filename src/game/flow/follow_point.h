#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The point that the camera follows during a ride. It keeps the offset from its parent, in the world's axes, that it
/// had when it was placed, however the parent turns: a driver that lands on its nose leaves the camera on the vehicle.
class FollowPoint : public Component {
public:
    static void Describe(Table<FollowPoint>) {}

private:
    void OnCreate() override;
    void LateUpdate() override;

    Vec3 _offset{0};
};

} // namespace Game
