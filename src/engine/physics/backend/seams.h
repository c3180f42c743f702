#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

// A wheel that slides over the seam between two triangles, chunks or planks grazes the edge of the next one. The
// tilted normal of that contact would rob it of speed at every seam.
namespace Engine::Backend {

/// Bullet's contact-added callback: a contact with a triangle that is roughly face-on gets the face's normal. Steeper
/// ones are left alone, so the true end of a road is still an edge to hit.
bool UseFaceNormal(btManifoldPoint& point, const btCollisionObjectWrapper* convex, int, int,
                   const btCollisionObjectWrapper* other, int, int);

/// Drops the contacts with edges that are buried in a surface which the same shape touches more deeply.
class BuriedEdgeFilter {
public:
    void Apply(std::span<btPersistentManifold* const> manifolds);

private:
    /// A contact as one dynamic shape sees it.
    struct Side {
        std::uint64_t shapeId;
        btManifoldPoint* contact;
        btVector3 normal;
        btVector3 pointOnOther;
    };

    static bool Buries(const Side& surface, const Side& edge);

    std::vector<Side> _sides;
    std::vector<btManifoldPoint*> _buried;
};

} // namespace Engine::Backend
