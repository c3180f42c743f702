#pragma once

#include <array>
#include <span>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/collision.h"

namespace Engine::Backend {

class Shape;

/// Two shapes that touch, or overlap when one is a trigger. `a` is the older one; normals and the impulse act on it.
struct Touch {
    enum class Phase { Unreported, Enter, Stay, Exit };

    Shape* a = nullptr;
    Shape* b = nullptr;
    bool isTrigger = false;
    Phase phase = Phase::Unreported;
    /// Summed over the sub-steps.
    Vec3 impulse{0};
    /// Those of the latest sub-step, the most loaded one first.
    std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points{};
    int pointCount = 0;
    bool isSeen = false;
    bool beganLate = false;

    std::span<const ContactPoint> Points() const { return std::span(points).first(pointCount); }
};

/// What touches what, kept from step to step in the order of the shapes' ids.
class TouchList {
public:
    void BeginStep();
    void AddContacts(const btPersistentManifold& solved, bool isLastSubStep);
    void AddOverlap(Shape& a, Shape& b);
    void EndStep();
    void Forget(const Shape& shape);
    void Clear() { _touches.clear(); }

    std::span<const Touch> All() const { return _touches; }

private:
    Touch& Find(Shape& a, Shape& b, bool isTrigger);

    std::vector<Touch> _touches;
};

} // namespace Engine::Backend
