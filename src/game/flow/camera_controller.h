#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Turns the camera from the building view to following the vehicle when the ride starts. The camera keeps above the
/// track, and once the driver shatters it follows what is left of the driver.
class CameraController : public Component {
public:
    static void Describe(Table<CameraController> table);

private:
    void OnCreate() override;
    void OnGameStart();
    void FollowRemains();

    Vec3 offsetInGame;
    Vec3 rotationInGame; ///< Euler degrees.
    float ignoreDistance = 0;
};

} // namespace Game
