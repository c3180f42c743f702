/*
 * Declares two queries against a world, one cast along a ray and one around a centre, both
 * narrowed by the same filter.
 */
#pragma once

#include <vector>

#include "engine/physics/physics.h"

namespace Engine::Backend {

class World;

struct QueryFilter {
    LayerMask layers;
    Triggers triggers;
};

/// A ray when `radius` is 0.
std::optional<RaycastHit> Cast(World& world, const Ray& ray, float radius, float maxDistance, QueryFilter filter);
std::vector<Ref<Collider>> Overlap(World& world, Vec3 centre, float radius, QueryFilter filter);

} // namespace Engine::Backend
