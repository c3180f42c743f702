/*
 * Runs the fixed step and carries poses both ways between the scene and the world. A step reads
 * the scene, prepares the joints, advances the world and writes the new poses back before it calls
 * any listener, so callbacks find the scene up to date. Bodies and colliders that need a look wait
 * in two queues, where their `_isQueued` flags keep them from being entered twice.
 */
#include "engine/physics/simulation.h"

#include "engine/core/time.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

int Depth(const Ref<Rigidbody>& body) {
    int depth = 0;
    for (Ref<SceneObject> above = body->Owner().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

} // namespace

Simulation::Simulation() : _world(std::make_unique<Backend::World>()) {
    const auto settings = Assets::Settings<PhysicsSettings>("physics");
    _world->gravity = Backend::ToBullet(settings->gravity);
    for (int layer = 0; layer < kLayerCount; ++layer) _world->layerMasks[layer] = settings->LayersMetBy(layer).bits;
    Scenes::Unloading.SubscribeUnowned([this] { _world->Touches().Clear(); });
}

Simulation::~Simulation() = default;

void Simulation::ReadScene() {
    // Bodies go before colliders, so that a collider is read when the bodies are already in place.
    // A queued ref can have become null by now and is then skipped.
    for (const Ref<Rigidbody>& queued : _queuedBodies) {
        if (Rigidbody* body = queued.Get()) body->ReadObject();
    }
    _queuedBodies.clear();
    for (const Ref<Collider>& queued : _queuedColliders) {
        if (Collider* collider = queued.Get()) collider->ReadObject();
    }
    _queuedColliders.clear();
}

void Simulation::Step() {
    ReadScene();
    for (const Ref<Joint>& joint : _joints) joint->Prepare();
    _world->Step(Time::kFixedDelta);
    for (const Ref<Rigidbody>& body : _bodies) body->CaptureStep();
    // At fraction 1 interpolated objects too show the end of the step, not a blend, when the
    // callbacks run.
    WriteScene(1);

    _notifier.AddTouches(_world->Touches());
    for (const Ref<Joint>& joint : _joints) {
        // Breaks are collected before delivery begins, since a listener that removes a joint would
        // change `_joints` under this loop.
        if (joint->HasSnapped()) _notifier.AddBreak(*joint);
    }
    _notifier.Deliver();
}

void Simulation::WriteScene(float fraction) {
    // Without this read, `WriteObject` would put a dynamic body's object back and lose a move just
    // made by the game.
    ReadScene();
    // Sorting waits until the order matters, so switching on many bodies costs one sort. Removing
    // a body keeps the order and needs none.
    if (std::exchange(_isBodyOrderStale, false)) SortBodies();
    for (const Ref<Rigidbody>& body : _bodies) body->WriteObject(fraction);
}

void Simulation::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    InvalidateBodyOrder();
}

void Simulation::Remove(Rigidbody& body) {
    std::erase(_bodies, Ref(&body));
}

void Simulation::Add(Joint& joint) {
    _joints.push_back(&joint);
}

void Simulation::Remove(Joint& joint) {
    std::erase(_joints, Ref(&joint));
}

void Simulation::Queue(Rigidbody& body) {
    if (!std::exchange(body._isQueued, true)) _queuedBodies.push_back(&body);
}

void Simulation::Queue(Collider& collider) {
    if (!std::exchange(collider._isQueued, true)) _queuedColliders.push_back(&collider);
}

void Simulation::SortBodies() {
    std::ranges::sort(_bodies, {}, Depth);
}

} // namespace Engine
