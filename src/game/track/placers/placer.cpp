/*
 * Marks itself dirty when its spline's curve changes and rebuilds at most once in a late update. A
 * subclass's `Rebuild` empties a group with `ClearedGroup` and fills it through `Place`.
 */
#include "game/track/placers/placer.h"

#include "engine/scene/templates.h"
#include "foundation/editor_features.h"

namespace SplineTools {

void Placer::Describe(Table<Placer> table) {
    table.Field<&Placer::spline>("spline");
}

void Placer::OnEnable() {
    if (!spline) return;
    // Switching off leaves the handler in place, so switching on again has to drop it first.
    spline->CurveChanged.Listeners().Unsubscribe(this);
    spline->CurveChanged.Listeners().Subscribe(this, &Placer::SetDirty);
}

void Placer::RebuildIfDirty() {
    if (std::exchange(_isDirty, false)) Rebuild();
}

Ref<SceneObject> Placer::ClearedGroup(const std::string& name) const {
    const Ref<SceneObject> group = Utils::EditorFeatures::FindOrCreateObject(Owner(), name);
    Utils::EditorFeatures::DestroyAllChildren(*group);
    return group;
}

void Placer::Place(Ref<SceneObject> original, Ref<SceneObject> group, float distance, const PlaceSettings& entry,
                   const TransformData& pose, bool mirrored) const {
    const Varbend::CurveSample sample = spline->GetSampleAtDistance(distance);
    // Only the track point is reflected: at x = 4 with an offset of 1, the mirrored copy lands at
    // -4 + 1 = -3.
    Vec3 position = spline->WorldLocation(sample) * Vec3(mirrored ? -1 : 1, 1, 1) + pose.Position;
    Quat rotation = pose.Rotation();
    if (entry.UseNormalPlacing) {
        rotation = sample.Rotation() * rotation;
        // A reflection across x = 0 keeps turns about x and reverses those about y and z.
        if (mirrored) rotation = Euler(EulerAngles(rotation) * Vec3(1, -1, 1));
        position += sample.Rotation() * entry.NormalOffset;
    }
    Instantiate(original, {.parent = group, .position = position, .rotation = rotation})->SetLocalScale(pose.Scale);
}

} // namespace SplineTools
