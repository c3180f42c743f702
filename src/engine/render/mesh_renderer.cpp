/*
 * Turns a mesh, its blend weights and its object's pose into draw calls, one for each sub-mesh.
 * `Submit` first settles which mesh is shown and where it lies, then its part in the shadows, and
 * then adds the draws. Two results are kept between frames: the blended mesh, until its source or
 * weights change, and the world bounds, until the pose or local bounds do.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/passes/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void MeshRenderer::Describe(Table<MeshRenderer> table) {
    Renderer::Describe(table);
    table.Field<&MeshRenderer::mesh>("mesh");
    table.Field<&MeshRenderer::castShadow>("castShadow");
    table.Field<&MeshRenderer::blendShapeWeights>("blendShapeWeights");
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    // Weights that were never set count as 0, so the list may be shorter than the mesh's blend
    // shapes. A negative index throws.
    return index < std::ssize(blendShapeWeights) ? blendShapeWeights.at(index) : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= std::ssize(blendShapeWeights)) blendShapeWeights.resize(index + 1);
    blendShapeWeights.at(index) = weight;
}

const Mesh* MeshRenderer::ShownMesh() {
    // With nothing to blend, the shared mesh itself is drawn, and with it the one device copy that
    // all its users have.
    if (!mesh || blendShapeWeights.empty() || mesh->Data().blendShapes.empty()) return mesh.get();
    if (!_blend) _blend = std::make_unique<Blend>();
    if (_blend->source != mesh || _blend->weights != blendShapeWeights) {
        _blend->source = mesh;
        _blend->weights = blendShapeWeights;
        // `SetData` also marks the result as stale.
        _blend->result.SetData(mesh->Data().Blended(blendShapeWeights));
    }
    return &_blend->result;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->GetBounds() : Bounds{};
    const std::uint32_t pose = Owner().PoseVersion();
    // `_boundsPose` starts out empty, which equals no pose number, so the first call always
    // computes the bounds.
    if (pose != _boundsPose || local.min != _localBounds.min || local.max != _localBounds.max) {
        _boundsPose = pose;
        _localBounds = local;
        _worldBounds = local.Transformed(Owner().LocalToWorld());
    }
    return _worldBounds;
}

void MeshRenderer::Submit(DrawList& list) {
    const Mesh* shown = ShownMesh();
    if (!shown) return;
    const Mat4& world = Owner().LocalToWorld();
    const Bounds bounds = WorldBounds();
    // What counts as a caster is not drawn as receiving shadows, even when `castShadow` is off or
    // its material is transparent and it casts none.
    const bool small = list.Shadows().IsCaster(Owner().Layer(), bounds);
    if (small && castShadow && !GetMaterial()->GetShader()->IsTransparent()) {
        list.Shadows().AddCaster(shown->GetBounds(), Owner());
    }

    // A block is passed only if it holds values. Mirroring is noted because it reverses the
    // winding of the triangles on screen.
    DrawState state{.mesh = shown,
                    .block = PropertyBlock().Empty() ? nullptr : &PropertyBlock(),
                    .mirrored = IsMirrored(world),
                    .receivesShadows = !small && list.Shadows().Reaches(bounds)};
    for (; state.subMesh < shown->SubMeshCount(); ++state.subMesh) {
        state.material = GetMaterial(state.subMesh).get();
        list.Begin(state, bounds.Center(), sortingOrder);
        // The renderer's colour tints the first sub-mesh alone; the others show their materials
        // untinted.
        list.Add(world, state.subMesh == 0 ? color : kWhite);
    }
}

} // namespace Engine
