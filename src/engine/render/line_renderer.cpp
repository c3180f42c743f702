/*
 * Rebuilds a camera-facing strip of triangles at every submission, since its shape depends on the
 * eye of the draw list as well as on the points. `WorldPoint` brings the points into world space
 * for both the bounds and the strip, so the list gets an identity matrix.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/passes/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void LineRenderer::Describe(Table<LineRenderer> table) {
    Renderer::Describe(table);
    table.Field<&LineRenderer::positions>("positions");
    table.Field<&LineRenderer::width>("width");
    table.Field<&LineRenderer::useWorldSpace>("useWorldSpace");
}

// A negative index does not lengthen the list; `at` throws for it.
void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= std::ssize(positions)) positions.resize(index + 1);
    positions.at(index) = position;
}

Bounds LineRenderer::WorldBounds() const {
    if (positions.empty()) return {};
    Bounds bounds{WorldPoint(0), WorldPoint(0)};
    for (std::size_t i = 1; i < positions.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    // The ribbon reaches half of `width` to either side of its points, so this covers it whichever
    // way it turns.
    return {bounds.min - width, bounds.max + width};
}

void LineRenderer::Submit(DrawList& list) {
    // A single point has no direction, and `last` would be 0, the divisor of the uvs below.
    if (positions.size() < 2) return;
    MeshData ribbon;
    std::vector<std::uint32_t>& indices = ribbon.subMeshes.emplace_back();
    const std::size_t last = positions.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        // The direction runs between both neighbours, clamped at the ends: of three points, the
        // middle one uses 2 minus 0 and the first 1 minus 0.
        const Vec3 along = WorldPoint(std::min(i + 1, last)) - WorldPoint(i == 0 ? 0 : i - 1);
        const Vec3 toEye = Normalized(list.Eye() - point);
        const Vec3 across = Normalized(glm::cross(along, toEye)) * width;
        for (const float side : {0.0f, 1.0f}) {
            ribbon.positions.push_back(point + across * (side - 0.5f));
            ribbon.normals.push_back(toEye);
            ribbon.uvs.emplace_back(static_cast<float>(i) / static_cast<float>(last), side);
        }
        const auto first = static_cast<std::uint32_t>(2 * i);
        // Each point adds two vertices, so the piece after point 1 starts at vertex 2 and takes 2,
        // 3, 5 and 2, 5, 4.
        if (i < last) indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    _ribbon.SetData(std::move(ribbon));

    // The state points at the mesh, which is a member so that it outlives this call.
    list.Begin({.mesh = &_ribbon, .material = GetMaterial().get(), .block = &PropertyBlock()},
               _ribbon.GetBounds().Center(), sortingOrder);
    list.Add(Mat4(1), color);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions[index] : Owner().TransformPoint(positions[index]);
}

} // namespace Engine
