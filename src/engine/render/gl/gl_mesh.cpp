/*
 * Lays out vertex data in GL buffers and draws from them. `MeshBuffers` holds one upload of a mesh
 * and draws it instanced; for a small mesh it also keeps the vertices and indices in memory, from
 * which `RepeatedMesh` builds one long mesh with each copy's placement written into its vertices.
 * The upload number links the two: a new upload makes earlier repeated copies stale. `FlatBuffer`
 * does the same job for a painter's batches, without indices.
 */
#include "engine/render/gl/gl_mesh.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <glm/gtc/packing.hpp>
#include <memory>

#include "engine/render/gl/device.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine::Gl {
namespace {

// Locations 0 to 3 belong to the vertex itself; an instance's three rows and tint take 4 to 7.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);
/// Meshes with more vertices gain little from `RepeatedMesh`, for what their copies cost.
constexpr std::size_t kMostVerticesToRepeat = 64;

struct RepeatedVertex {
    Vertex vertex;
    Instance copy;
};

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes buffer offsets
}

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
void SetAttribute(GLuint location, GLint size, GLsizei stride, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride, Offset(offset));
}

void SetVertexAttributes(GLsizei stride) {
    SetAttribute(0, 3, stride, offsetof(Vertex, position));
    SetAttribute(1, 3, stride, offsetof(Vertex, normal));
    SetAttribute(2, 4, stride, offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    SetAttribute(3, 2, stride, offsetof(Vertex, uv));
}

template <typename T>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Missing normals point up, missing colours are white and missing texture coordinates are zero. A
// list that is not empty is read at every position's index, so it must be as long as the
// positions.
std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {data.positions[i], data.normals.empty() ? Vec3(0, 1, 0) : data.normals[i],
                       glm::packUnorm4x8(data.colors.empty() ? Vec4(1) : data.colors[i].ToVec4()),
                       data.uvs.empty() ? Vec2(0) : data.uvs[i]};
    }
    return vertices;
}

} // namespace

// Collects the meshes first, so that nothing is forgotten while the list is being walked. Buffers
// never uploaded have no source and are passed over. With `frames` at 360, a mesh last used in
// frame 100 goes from frame 460 on.
void MeshBuffers::ForgetUnused(int frames) {
    std::vector<const Mesh*> unused;
    for (const MeshBuffers* buffers : All()) {
        if (buffers->_source && FrameNumber() - buffers->_lastUsed >= frames) unused.push_back(buffers->_source);
    }
    for (const Mesh* mesh : unused) mesh->gpu.Forget();
}

void MeshBuffers::Upload(const Mesh& mesh) {
    // The first upload gets 1, so the 0 that a new `RepeatedMesh` starts with matches no uploaded
    // mesh.
    static std::uint64_t uploads = 0;
    _source = &mesh;
    _upload = ++uploads;
    std::vector<std::uint32_t> indices;
    // Sub-meshes of 6 and 3 indices give 0, 6, 9: each one's end is the next entry, the last one's
    // too.
    _subMeshStarts = {0};
    for (const auto& triangles : mesh.Data().subMeshes) {
        indices.insert(indices.end(), triangles.begin(), triangles.end());
        _subMeshStarts.push_back(indices.size());
    }

    std::vector<Vertex> vertices = Interleave(mesh.Data());
    // The vertex array records the element buffer binding, so it has to be bound before the
    // indices are filled.
    glBindVertexArray(_layout);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);
    Describe();

    // A mesh of 64 vertices is kept and one of 65 is not. Assigning empty vectors also drops what
    // an earlier, smaller upload left, which `CanRepeat` would otherwise still report.
    const bool few = vertices.size() <= kMostVerticesToRepeat;
    _fewVertices = few ? std::move(vertices) : std::vector<Vertex>();
    _fewIndices = few ? std::move(indices) : std::vector<std::uint32_t>();
}

void MeshBuffers::Describe() const {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetVertexAttributes(sizeof(Vertex));
    // A divisor of 1 moves these attributes on once per instance. Their pointers are left to
    // `Draw`, as they depend on the first instance.
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

// Only for a mesh that `CanRepeat`: the starts are known for every mesh, but the indices they
// point into are kept for small ones alone.
std::span<const std::uint32_t> MeshBuffers::SubMeshIndices(int subMesh) const {
    const std::size_t start = _subMeshStarts.at(subMesh);
    return std::span(_fewIndices).subspan(start, _subMeshStarts.at(subMesh + 1) - start);
}

void MeshBuffers::Draw(int subMesh, const Name& instances, int firstInstance, int count) const {
    glBindVertexArray(_layout);
    // ES 3.0 cannot start a draw at a later instance, so the attributes start there instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        // With 64-byte instances, row 2 of instance 3 starts at 3 * 64 + 2 * 16 = 224 bytes.
        const std::size_t offset = firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        SetAttribute(kFirstInstanceAttribute + i, 4, sizeof(Instance), offset);
    }
    const std::size_t start = _subMeshStarts.at(subMesh);
    const auto indexCount = static_cast<GLsizei>(_subMeshStarts.at(subMesh + 1) - start);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(start * sizeof(std::uint32_t)), count);
}

// The sizes are compared first, so `memcmp` never reads past the shorter list. It compares bytes,
// so 0 and -0 count as different, which costs a refill but draws the same.
bool RepeatedMesh::Holds(const MeshBuffers& mesh, int subMesh, std::span<const Instance> copies) const {
    return mesh.UploadNumber() == _upload && subMesh == _subMesh && copies.size() == _copies.size() &&
           std::memcmp(copies.data(), _copies.data(), copies.size_bytes()) == 0;
}

void RepeatedMesh::Draw(const MeshBuffers& mesh, int subMesh, std::span<const Instance> copies) {
    glBindVertexArray(_layout);
    if (!Holds(mesh, subMesh, copies)) Fill(mesh, subMesh, copies);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

// Expects this object's vertex array to be bound, as `Draw` does first: the element buffer and the
// attributes are recorded in it.
void RepeatedMesh::Fill(const MeshBuffers& mesh, int subMesh, std::span<const Instance> copies) {
    // The buffers keep the copies, so one place to lay them out serves every draw.
    static std::vector<std::byte> vertexData;
    static std::vector<std::uint32_t> indexData;
    _upload = mesh.UploadNumber();
    _subMesh = subMesh;
    _copies.assign(copies.begin(), copies.end());
    const std::span<const Vertex> vertices = mesh.FewVertices();
    const std::span<const std::uint32_t> indices = mesh.SubMeshIndices(subMesh);
    vertexData.resize(copies.size() * vertices.size() * sizeof(RepeatedVertex));
    indexData.clear();
    auto* next = reinterpret_cast<RepeatedVertex*>(vertexData.data());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        for (const Vertex& vertex : vertices) std::construct_at(next++, vertex, copies[i]);
        // Each copy has its own run of vertices, so its indices shift by the vertices before it:
        // with 4 vertices a copy, index 3 of copy 2 becomes 8 + 3 = 11.
        const auto first = static_cast<std::uint32_t>(i * vertices.size());
        for (const std::uint32_t index : indices) indexData.push_back(first + index);
    }
    _indexCount = static_cast<GLsizei>(indexData.size());

    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, indexData, GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, _vertices, vertexData, GL_STREAM_DRAW);
    SetVertexAttributes(sizeof(RepeatedVertex));
    // No divisor is set here, so the placement advances with each vertex, and every vertex of a
    // copy carries the same one.
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        SetAttribute(kFirstInstanceAttribute + i, 4, sizeof(RepeatedVertex),
                     offsetof(RepeatedVertex, copy) + i * sizeof(Vec4));
    }
}

void FlatBuffer::Upload(const Painter& painter) {
    using Corner = Painter::Vertex;
    glBindVertexArray(_layout);
    // Clearing keeps the capacity for the next upload. Batches follow in order, so one starts
    // after the vertices of those before it: after batches of 6 and 12, the third starts at 18.
    _data.clear();
    for (const Painter::Batch& batch : painter.Batches())
        _data.insert(_data.end(), batch.vertices.begin(), batch.vertices.end());
    FillBuffer(GL_ARRAY_BUFFER, _vertices, _data, GL_STREAM_DRAW);
    SetAttribute(0, 2, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(3, 4, sizeof(Corner), offsetof(Corner, outlineColor));
    SetAttribute(4, 2, sizeof(Corner), offsetof(Corner, field));
}

} // namespace Engine::Gl
