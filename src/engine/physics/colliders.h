#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class Mesh;

class BoxCollider : public Collider {
public:
    static void Describe(Table<BoxCollider> table);
    void SetSize(Vec3 newSize);

private:
    Backend::Geometry MakeGeometry(Vec3 scale) const override;

    Vec3 size{1};
};

/// Grows with the largest part of its object's scale.
class SphereCollider : public Collider {
public:
    static void Describe(Table<SphereCollider> table);
    void SetRadius(float newRadius);

private:
    Backend::Geometry MakeGeometry(Vec3 scale) const override;

    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };
constexpr std::string_view EnumNames(CapsuleAxis) {
    return "X Y Z";
}

class CapsuleCollider : public Collider {
public:
    static void Describe(Table<CapsuleCollider> table);

private:
    Backend::Geometry MakeGeometry(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
    CapsuleAxis direction = CapsuleAxis::Y;
};

/// The triangles of a mesh, solid from both sides, or their convex hull. A dynamic body needs the hull.
class MeshCollider : public Collider {
public:
    static void Describe(Table<MeshCollider> table);

    const Shared<Mesh>& GetMesh() const { return mesh; }
    /// Call it again after changing the mesh's contents.
    void SetMesh(Shared<Mesh> newMesh);
    void SetConvex(bool isConvex);

private:
    Backend::Geometry MakeGeometry(Vec3 scale) const override;

    Shared<Mesh> mesh;
    bool convex = false;
};

} // namespace Engine
