#pragma once

#include <memory>

#include "engine/physics/backend/pose.h"
#include "engine/physics/collision.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/component.h"

namespace Engine {
namespace Backend {
class Geometry;
class Shape;
} // namespace Backend
class Rigidbody;

/// A volume that follows its object's pose, scale and layer. It is part of the nearest body at or above its object;
/// without one it is static, and costs nothing until it is moved. The kinds are in colliders.h.
class Collider : public Component {
public:
    ~Collider() override;
    static void Describe(Table<Collider> table);

    /// Empty for a static collider.
    Ref<Rigidbody> Body() const;

    /// A trigger stops nothing and reports overlaps.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    void SetMaterial(Shared<PhysicMaterial> newMaterial);
    /// In the object's space.
    void SetCenter(Vec3 newCenter);

    /// Also right for a collider that is switched off.
    Bounds WorldBounds() const;
    /// `point` itself when it is inside, or when the collider is switched off or a concave mesh.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    Collider();

    /// The volume at the object's world scale.
    virtual Backend::Geometry MakeGeometry(Vec3 scale) const = 0;
    /// To be called when a field has changed.
    void Reshape();

private:
    friend class Rigidbody;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { Reattach(); }
    void OnFieldsRead() override { Reshape(); }

    void Reattach();
    /// Brings the shape up to date with the fields and the object.
    void ReadObject();
    /// Relative to the body's object, or to the world.
    Pose Offset() const;

    Vec3 center{0};
    bool isTrigger = false;
    Shared<PhysicMaterial> material;

    std::unique_ptr<Backend::Shape> _shape;
    Ref<Rigidbody> _attachedTo;
    Pose _offset;
    Vec3 _scale{0};
    bool _needsGeometry = true, _needsBody = true, _isQueued = false;
};

} // namespace Engine
