#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Testing {

using namespace Engine;

/// Runs frames of exactly one physics step each.
void RunSteps(int steps);

/// A road 8 wide along x, as one mesh collider for each chunk. `isClosed` makes every chunk a slab with end faces.
struct RoadPlan {
    float start = -20;
    int chunks = 200;
    float chunkLength = 2;
    bool isClosed = false;
    std::function<float(float x)> height = [](float) { return 0.0f; };
};
Ref<SceneObject> BuildRoad(const RoadPlan& plan = {});

/// A block of welded cells on the layer "Part". Both ends of its bottom row are frictionless wheels, and the cell at
/// the front of its top row is tagged "Player".
class TestVehicle {
public:
    /// `position` is the middle of the rear wheel's cell.
    TestVehicle(int columns, int rows, Vec3 position, float breakForce = kInfinity);

    void SetVelocity(Vec3 velocity);
    /// Drives the wheels forward in the next step.
    void Push(float force);
    Vec3 Position() const { return bodies.front()->Position(); }
    Vec3 Velocity() const { return bodies.front()->Velocity(); }
    /// The furthest that any cell is from its place relative to the first.
    float Distortion() const;
    int BrokenJoints() const;

    Ref<SceneObject> root;
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<FixedJoint>> joints;

private:
    int _columns;
};

/// Records what physics tells its object, and lets a test act from inside the callbacks.
class PhysicsProbe : public Component, public ICollisionListener, public ITriggerListener, public IJointListener {
public:
    struct Hit {
        Ref<Collider> other;
        Vec3 impulse;
        ContactPoint contact;
    };

    std::vector<Hit> hits;
    int stays = 0, enters = 0, overlaps = 0, exits = 0, breaks = 0;
    std::function<void(const Collision&)> whileTouching;
    std::function<void()> onAnything;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Collider&) override { Count(enters); }
    void OnTriggerStay(Collider&) override { Count(overlaps); }
    void OnTriggerExit(Collider&) override { Count(exits); }
    void OnJointBreak(float) override { Count(breaks); }

    void Count(int& counter);
};

} // namespace Testing
