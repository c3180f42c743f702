/*
 * Passes the game's physics calls on to the simulation's world. Queries go through `CurrentWorld`,
 * which first reads in the queued scene changes, so a collider moved a moment ago is found at its
 * new place. Gravity does not depend on poses and skips that read.
 */
#include "engine/physics/physics.h"

#include "engine/physics/backend/queries.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/simulation.h"

namespace Engine::Physics {
namespace {

Backend::World& CurrentWorld() {
    Simulation::Get().ReadScene();
    return Simulation::Get().World();
}

} // namespace

Vec3 Gravity() {
    return Backend::ToEngine(Simulation::Get().World().gravity);
}

void SetGravity(Vec3 gravity) {
    Simulation::Get().World().gravity = Backend::ToBullet(gravity);
}

LayerMask DefaultLayers() {
    // Looked up once, on the first call. A negative index means that there is no such layer, and
    // the plain default mask is used.
    static const int ignored = LayerIndex("IgnoreRaycast");
    return ignored < 0 ? LayerMask{} : LayerMask{~(1u << ignored)};
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // A ray is a sphere of radius 0.
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     Triggers triggers) {
    return Backend::Cast(CurrentWorld(), ray, radius, maxDistance, {layers, triggers});
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers, Triggers triggers) {
    return Backend::Overlap(CurrentWorld(), centre, radius, {layers, triggers});
}

void SyncTransforms() {
    CurrentWorld().CancelSweeps();
}

} // namespace Engine::Physics
