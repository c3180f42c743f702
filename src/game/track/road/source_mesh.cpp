/*
 * Turns a mesh and a pose into flat vertex and triangle lists, and bent vertices back into a mesh.
 * A SourceMesh builds its data at the first GetData call and shares it with plain copies made
 * afterwards, while a changed pose starts without data.
 */
#include "game/track/road/source_mesh.h"

namespace Varbend {
namespace {

/// Rounding must not cost a span that holds an exact number of copies its last one.
constexpr float kFitTolerance = 0.001f;

} // namespace

SourceMesh SourceMesh::Build(Shared<Mesh> mesh) {
    SourceMesh source;
    source._mesh = std::move(mesh);
    return source;
}

const SourceMesh::Data& SourceMesh::GetData() const {
    if (!_mesh) throw ContentError("there is no mesh to bend");
    if (!_data) _data = std::make_shared<const Data>(BuildData());
    return *_data;
}

int SourceMesh::CopiesIn(float span) const {
    const float length = GetData().length;
    if (length < kFitTolerance) throw ContentError("a mesh needs a length along x to be repeated");
    // With length 2.5, a span of 9.9995 counts as 4 copies, where plain division would give 3. A
    // negative span gives 0.
    return std::max(static_cast<int>((span + kFitTolerance) / length), 0);
}

SourceMesh::Data SourceMesh::BuildData() const {
    const MeshData& original = _mesh->Data();
    Data data;
    for (const auto& subMesh : original.subMeshes) {
        data.triangles.insert(data.triangles.end(), subMesh.begin(), subMesh.end());
    }
    // An odd number of negative scales mirrors the mesh and turns its faces inside out. Reversing
    // the whole list restores the winding: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (_pose.scale.x * _pose.scale.y * _pose.scale.z < 0) std::ranges::reverse(data.triangles);

    for (std::size_t index = 0; index < original.positions.size(); ++index) {
        MeshVertex& vertex = data.vertices.emplace_back();
        // Rotation comes before scale, so scale.x stretches the turned mesh along the direction
        // that follows the curve.
        vertex.position = _pose.rotation * original.positions[index] * _pose.scale + _pose.translation;
        if (!original.normals.empty()) vertex.normal = _pose.rotation * original.normals[index] * _pose.scale;
        if (!original.uvs.empty()) vertex.uv = original.uvs[index];
    }
    // An empty list has no extremes to dereference. Its length stays 0, which CopiesIn rejects.
    if (data.vertices.empty()) return data;

    const auto alongX = [](const MeshVertex& vertex) { return vertex.position.x; };
    const auto [first, last] = std::ranges::minmax_element(data.vertices, {}, alongX);
    data.minX = first->position.x;
    data.length = last->position.x - first->position.x;
    return data;
}

void MeshUtility::Update(Mesh& mesh, const SourceMesh& source, std::span<const MeshVertex> bent) {
    const MeshData& original = source.GetMesh()->Data();
    MeshData result;
    result.positions.reserve(bent.size());
    result.normals.reserve(bent.size());
    for (const MeshVertex& vertex : bent) {
        result.positions.push_back(vertex.position);
        result.normals.push_back(vertex.normal);
        if (!original.uvs.empty()) result.uvs.push_back(vertex.uv);
    }

    std::vector<std::uint32_t>& triangles = result.subMeshes.emplace_back();
    // The indices of a copy move up by the vertices before it: with 24 vertices, index 5 of the
    // second copy becomes 29. An empty source comes with an empty bent, so the loop does not run
    // with a step of 0.
    for (std::size_t first = 0; first < bent.size(); first += original.positions.size()) {
        result.colors.insert(result.colors.end(), original.colors.begin(), original.colors.end());
        for (const std::uint32_t index : source.GetData().triangles) {
            triangles.push_back(static_cast<std::uint32_t>(first) + index);
        }
    }
    mesh.SetData(std::move(result));
}

} // namespace Varbend
