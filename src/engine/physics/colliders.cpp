/*
 * Turns the fields of each collider kind, at the object's world scale, into backend geometry. The
 * setters only store a value and call `Reshape`, so the geometry is made later, when the collider
 * reads its object.
 */
#include "engine/physics/colliders.h"

#include "engine/assets/table.h"
#include "engine/physics/backend/geometry.h"
#include "engine/render/mesh.h"

namespace Engine {

using Backend::Geometry;

void BoxCollider::Describe(Table<BoxCollider> table) {
    Collider::Describe(table);
    table.Field<&BoxCollider::size>("size");
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Reshape();
}

Geometry BoxCollider::MakeGeometry(Vec3 scale) const {
    return Geometry::Box(size * scale);
}

void SphereCollider::Describe(Table<SphereCollider> table) {
    Collider::Describe(table);
    table.Field<&SphereCollider::radius>("radius");
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

Geometry SphereCollider::MakeGeometry(Vec3 scale) const {
    // Mirrored objects have negative scales, which must not make the radius negative. A radius of
    // 0.5 at scale (1, -3, 2) becomes 1.5.
    scale = glm::abs(scale);
    return Geometry::Sphere(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Table<CapsuleCollider> table) {
    Collider::Describe(table);
    table.Field<&CapsuleCollider::radius>("radius");
    table.Field<&CapsuleCollider::height>("height");
    table.Field<&CapsuleCollider::direction>("direction");
}

Geometry CapsuleCollider::MakeGeometry(Vec3 scale) const {
    scale = glm::abs(scale);
    // The enumerators double as indices into the scale, so their order matters. The remainders
    // pick the two other axes: for Y, which is 1, they are 2 and 0. At scale (2, 3, 1), a radius
    // of 0.5 and a height of 2 become 1 and 6.
    const int axis = static_cast<int>(direction);
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return Geometry::Capsule(radius * across, height * scale[axis], axis);
}

void MeshCollider::Describe(Table<MeshCollider> table) {
    Collider::Describe(table);
    table.Field<&MeshCollider::mesh>("mesh");
    table.Field<&MeshCollider::convex>("convex");
}

void MeshCollider::SetMesh(Shared<Mesh> newMesh) {
    mesh = std::move(newMesh);
    Reshape();
}

void MeshCollider::SetConvex(bool isConvex) {
    convex = isConvex;
    Reshape();
}

Geometry MeshCollider::MakeGeometry(Vec3 scale) const {
    // Empty geometry stands for no volume; `WorldBounds` checks for it.
    if (!mesh) return {};
    const MeshData& data = mesh->Data();
    return convex ? Geometry::Hull(data.positions, scale) : Geometry::Triangles(data.positions, data.subMeshes, scale);
}

} // namespace Engine
