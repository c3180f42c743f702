/*
 * Checks, measures and reshapes mesh geometry. `MeshData` computes normals and blended copies on
 * plain lists, and `SetData` is the way into a `Mesh`: it validates the lists, takes them over,
 * measures the bounds and marks the device's copy as out of date.
 */
#include "engine/render/mesh.h"

namespace Engine {
namespace {

// The weight at which a shape's offsets are added whole; a weight of 25 adds a quarter of them.
constexpr float kFullWeight = 100;

void Validate(const MeshData& data) {
    const std::size_t count = data.positions.size();
    const auto fits = [count](const auto& list) { return list.empty() || list.size() == count; };
    const auto shapeFits = [&](const BlendShape& shape) { return fits(shape.positions) && fits(shape.normals); };
    if (!fits(data.normals) || !fits(data.colors) || !fits(data.uvs) ||
        !std::ranges::all_of(data.blendShapes, shapeFits)) {
        throw ContentError("a mesh's vertex lists differ in length");
    }
    for (const auto& indices : data.subMeshes) {
        if (indices.size() % 3 != 0) throw ContentError("a mesh's indices do not make whole triangles");
        // An empty sub-mesh is allowed, and is tested for first because `max` needs at least one
        // element.
        if (!indices.empty() && std::ranges::max(indices) >= count)
            throw ContentError("a mesh's index names no vertex");
    }
}

// Stops at the shorter list, so a shape without normals, or a mesh without them, leaves the
// normals as they are.
void AddScaled(std::vector<Vec3>& to, const std::vector<Vec3>& offsets, float scale) {
    for (std::size_t i = 0; i < std::min(to.size(), offsets.size()); ++i) to[i] += offsets[i] * scale;
}

} // namespace

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const auto& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 first = positions.at(indices[i]);
            // The cross product is twice as long as the triangle's area. Adding it up before
            // normalizing is what gives larger triangles more say.
            const Vec3 face = glm::cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
            // All three indices have passed `at` by now, and `normals` is as long as `positions`,
            // so plain indexing stays in range.
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
        }
    }
    // A vertex in no triangle, or whose faces cancel out, has a zero sum that cannot be
    // normalized.
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? kUp : glm::normalize(normal);
}

MeshData MeshData::Blended(std::span<const float> weights) const {
    // The result carries no blend shapes of its own. Weights beyond the last shape are ignored.
    MeshData blended{positions, normals, colors, uvs, subMeshes, {}};
    for (std::size_t i = 0; i < std::min(weights.size(), blendShapes.size()); ++i) {
        AddScaled(blended.positions, blendShapes[i].positions, weights[i] / kFullWeight);
        AddScaled(blended.normals, blendShapes[i].normals, weights[i] / kFullWeight);
    }
    return blended;
}

const Shared<Mesh>& Mesh::Quad() {
    static const Shared<Mesh> quad = [] {
        MeshData data;
        data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (const Vec2& uv : data.uvs) data.positions.emplace_back(uv - 0.5f, 0);
        // The first triangle goes (0, 0), (0, 1), (1, 1) in uvs; its cross product has z = 0 * 1 -
        // 1 * 1 = -1, so the quad faces -z.
        data.subMeshes = {{0, 1, 2, 0, 2, 3}};
        data.RecalculateNormals();
        return std::make_shared<Mesh>(std::move(data));
    }();
    return quad;
}

void Mesh::SetData(MeshData data) {
    // Comes before any change, so a mesh that is refused new data keeps its old data and bounds.
    Validate(data);
    _data = std::move(data);
    // Starts from a real vertex, so that the box takes in nothing but the mesh's own points.
    _bounds = _data.positions.empty() ? Bounds{} : Bounds{_data.positions[0], _data.positions[0]};
    for (const Vec3& position : _data.positions) _bounds.Encapsulate(position);
    gpu.stale = true;
}

} // namespace Engine
