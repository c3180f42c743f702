/*
 * Rebuilds the chain of segments after the dirty flag has been set, by the spline's change event
 * or a direct call. `LateUpdate` takes the flag, and `Rebuild` walks the spline by distance: each
 * segment is placed, then given its components and hinged to the body of the one before. Objects
 * and components of an earlier build are used again, and those no longer needed are removed.
 */
#include "vehicle/surfaces/bridge.h"

#include "engine/assets/content_error.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/editor_features.h"
#include "game/track/spline/spline.h"

namespace Game {

using namespace Utils::EditorFeatures;

void Bridge::Describe(Table<Bridge> table) {
    table.Field<&Bridge::spline>("spline");
    table.Required<&Bridge::segment>("segment");
    table.Field<&Bridge::material>("material");
    table.Field<&Bridge::segmentWeight>("segmentWeight");
    table.Field<&Bridge::breakJointForce>("breakJointForce");
    table.Field<&Bridge::segmentSpace>("segmentSpace");
    table.Field<&Bridge::springForce>("springForce");
    table.Field<&Bridge::springDamper>("springDamper");
    table.Field<&Bridge::segmentTransform>("segmentTransform");
    table.Method<&Bridge::SetDirty>("SetDirty");
}

void Bridge::OnEnable() {
    if (spline) spline->CurveChanged.Listeners().Subscribe(this, &Bridge::SetDirty);
}

void Bridge::OnDisable() {
    if (spline) spline->CurveChanged.Listeners().Unsubscribe(this);
}

void Bridge::LateUpdate() {
    // However many changes a frame brings, they cost one rebuild. The flag is cleared first, so a
    // rebuild that throws is not repeated in every frame.
    if (std::exchange(_isDirty, false) && spline && segment) Rebuild();
}

void Bridge::Rebuild() {
    const float pitch = segment->GetBounds().Size().z + segmentSpace;
    // A negative `segmentSpace` can cancel the segment's length, and the division below needs a
    // positive pitch.
    if (pitch < kTinyLength) throw ContentError("the segments of a bridge need a length");
    // The count is rounded and the spacing stretches to fit: a spline of 10 with a pitch of 1.2
    // gives 8.33, so `last` is 8 and nine segments stand 1.25 apart. Below half a pitch a single
    // segment remains, at the start of the spline.
    const int last = RoundToInt(spline->Length() / pitch);

    std::set<Ref<SceneObject>> used;
    Ref<Rigidbody> previous;
    for (int index = 0; index <= last; ++index) {
        const float share = last == 0 ? 0 : Clamp01(static_cast<float>(index) / static_cast<float>(last));
        const Ref<SceneObject> object = PlaceSegment(index, share * spline->Length());
        previous = EquipSegment(*object, previous, index == 0 || index == last);
        used.insert(object);
    }
    DestroyNotUsedObjects(Owner(), used);
}

Ref<SceneObject> Bridge::PlaceSegment(int index, float distance) {
    const Varbend::CurveSample sample = spline->GetSampleAtDistance(distance);
    // The name carries the index, so a rebuild finds the same segment again instead of making a
    // second one.
    const Ref<SceneObject> object = FindOrCreateObject(Owner(), fmt::format("{}segment", index));
    object->SetLayer(Owner().Layer());
    object->SetTag(Owner().Tag());
    object->SetPosition(spline->WorldLocation(sample));
    object->SetLocalScale(segmentTransform.Scale);
    // The segment's own turn is applied first, then the curve's.
    object->SetRotation(sample.Rotation() * segmentTransform.Rotation());
    return object;
}

Ref<Rigidbody> Bridge::EquipSegment(SceneObject& object, Ref<Rigidbody> previous, bool isEnd) const {
    const Ref<MeshRenderer> renderer = CreateOrGetComponent<MeshRenderer>(object);
    renderer->mesh = segment;
    if (material) renderer->materials = {material};

    const Ref<MeshCollider> collider = CreateOrGetComponent<MeshCollider>(object);
    collider->SetMesh(segment);
    collider->SetConvex(true);

    // Segments that are hinged about z stay in their plane anyway; saying so halves the solver's work.
    const bool isPlanar = std::abs(object.Right().z) > 1 - kTinyLength;
    const Ref<Rigidbody> body = CreateOrGetComponent<Rigidbody>(object);
    body->Configure({.mass = segmentWeight, .isKinematic = isEnd, .lockToPlane = isPlanar});

    std::vector<Ref<Component>> used{renderer, collider, body};
    if (previous) used.push_back(Hinge(object, previous));
    // Whatever else was added to the segment goes here, so extra components do not outlive a
    // rebuild.
    RemoveUnusedComponents(object, used);
    return body;
}

Ref<Component> Bridge::Hinge(SceneObject& object, Ref<Rigidbody> previous) const {
    const Ref<HingeJoint> hinge = CreateOrGetComponent<HingeJoint>(object);
    hinge->SetEnabled(false); // an old hinge forgets its rest pose
    hinge->breakForce = breakJointForce;
    hinge->connectedBody = previous;
    hinge->anchor = segment->GetBounds().Center();
    hinge->useSpring = true;
    hinge->spring.spring = springForce;
    hinge->spring.damper = springDamper;
    hinge->SetEnabled(true);
    return hinge;
}

} // namespace Game
