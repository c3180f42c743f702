#pragma once

#include "foundation/prelude.h"
#include "foundation/transform_data.h"

namespace Engine {
class Material;
class Mesh;
class Rigidbody;
} // namespace Engine
namespace Varbend {
class Spline;
}

namespace Game {

/// Lays a chain of hinged segments along a spline, hung between two kinematic ends; the hinges can break. The segments
/// are its only children, and take its layer and tag. Keep the spline straight: a sagging bridge stalls vehicles.
class Bridge : public Component {
public:
    static void Describe(Table<Bridge> table);

    /// Has the bridge rebuilt after this frame's updates.
    void SetDirty() { _isDirty = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Rebuild();
    Ref<SceneObject> PlaceSegment(int index, float distance);
    /// `previous` is empty for the first segment.
    Ref<Rigidbody> EquipSegment(SceneObject& object, Ref<Rigidbody> previous, bool isEnd) const;
    Ref<Component> Hinge(SceneObject& object, Ref<Rigidbody> previous) const;

    Ref<Varbend::Spline> spline;
    Shared<Mesh> segment; ///< The bridge runs along its z.
    Shared<Material> material;
    float segmentWeight = 1;
    float breakJointForce = kInfinity;
    float segmentSpace = 0;
    float springForce = 10;
    float springDamper = 1;
    Utils::DataExtension::TransformData segmentTransform;

    bool _isDirty = true;
};

} // namespace Game
