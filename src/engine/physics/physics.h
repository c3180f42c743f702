#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    /// How far the ray, or the sphere's centre, travelled.
    float distance = 0;
};

enum class Triggers { Ignore, Include };

/// The world of the colliders. Queries see every collider where its object is now, without waiting for a step. A cast
/// ignores the colliders it starts in; its direction need not be of unit length.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Every layer but "IgnoreRaycast".
LayerMask DefaultLayers();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = DefaultLayers(),
                                  Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                     LayerMask layers = DefaultLayers(), Triggers triggers = Triggers::Ignore);
/// Each collider once, the oldest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = {},
                                         Triggers triggers = Triggers::Ignore);

/// Puts all bodies where their objects are, at once: a kinematic one does not push its way there.
void SyncTransforms();

} // namespace Physics
} // namespace Engine
