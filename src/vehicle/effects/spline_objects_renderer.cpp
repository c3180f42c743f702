/*
 * Spaces copies of a mesh evenly along a spline and draws them after the frame's updates, so that
 * AddOffset calls made during those updates show at once.
 */
#include "vehicle/effects/spline_objects_renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/track/spline/spline.h"

namespace Game {

void SplineObjectsRenderer::Describe(Table<SplineObjectsRenderer> table) {
    table.Required<&SplineObjectsRenderer::mesh>("mesh");
    table.Field<&SplineObjectsRenderer::material>("material");
    table.Field<&SplineObjectsRenderer::transformData>("transformData");
    table.Field<&SplineObjectsRenderer::normalOffset>("normalOffset");
    table.Field<&SplineObjectsRenderer::count>("count");
    table.Field<&SplineObjectsRenderer::offset>("offset");
    table.Method<&SplineObjectsRenderer::AddOffset>("AddOffset");
}

void SplineObjectsRenderer::LateUpdate() {
    // This also guards the division by `count` below. The matrices of the last drawn frame are
    // kept.
    if (count <= 0) return;
    if (!_spline) _spline = Owner().GetInParents<Varbend::Spline>();

    const float length = _spline->Length();
    const float step = length / static_cast<float>(count);
    _instances.resize(count);
    // On a length of 10 with 4 copies and an offset of 9, the distances are 9, 1.5, 4 and 6.5.
    for (int i = 0; i < count; ++i) _instances[i] = MatrixAt(Repeat(step * static_cast<float>(i) + offset, length));
    Graphics::DrawMeshInstanced(mesh, _instances, material, Owner().Layer());
}

Mat4 SplineObjectsRenderer::MatrixAt(float distance) const {
    const Varbend::CurveSample sample = _spline->GetSampleAtDistance(distance);
    const Quat rotation = Owner().Rotation() * sample.MyRotation();
    // `transformData.Position` is added in the spline's own space, so the spline's transform
    // scales and turns it. `normalOffset` is added in world units afterwards and only turned.
    const Vec3 position = _spline->Owner().TransformPoint(sample.location + transformData.Position);
    return Trs(position + rotation * normalOffset, rotation, transformData.Scale * Owner().WorldScale());
}

} // namespace Game
