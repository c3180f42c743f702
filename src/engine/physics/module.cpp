#include "engine/physics/module.h"

#include "engine/assets/table.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"

namespace Engine {

void RegisterPhysics() {
    Types::Add<PhysicsSettings, PhysicMaterial, Rigidbody>();
    Types::Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    Types::Add<FixedJoint, HingeJoint, ConfigurableJoint>();

    // Fixed updates see the poses of the last step; the rest of the frame sees the interpolated ones.
    FrameLoop::Prepend(FramePhase::FixedUpdate, "Physics poses", [] { Simulation::Get().WriteScene(1); });
    FrameLoop::Append(FramePhase::Physics, "Physics", [] { Simulation::Get().Step(); });
    FrameLoop::Prepend(FramePhase::Update, "Physics interpolation",
                       [] { Simulation::Get().WriteScene(Time::FixedFraction()); });
}

} // namespace Engine
