#include "engine/render/gl/gl_mesh.h"

#include <GLES3/gl3.h>

#include <glm/gtc/packing.hpp>

#include "engine/render/gl/device.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine::Gl {
namespace {

constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::uint32_t color;
    Vec2 uv;
};

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes buffer offsets
}

void SetAttribute(GLuint location, GLint size, GLsizei stride, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride, Offset(offset));
}

template <typename T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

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

void MeshBuffers::Upload(const Mesh& mesh) {
    std::vector<std::uint32_t> indices;
    _subMeshStarts = {0};
    for (const auto& triangles : mesh.Data().subMeshes) {
        indices.insert(indices.end(), triangles.begin(), triangles.end());
        _subMeshStarts.push_back(indices.size());
    }

    glBindVertexArray(_layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, _vertices, Interleave(mesh.Data()), GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    SetAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, uv));
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

void MeshBuffers::Draw(int subMesh, const Name& instances, int firstInstance, int count) const {
    glBindVertexArray(_layout);
    // ES 3.0 cannot start a draw at a later instance, so the attributes start there instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        const std::size_t offset = firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        SetAttribute(kFirstInstanceAttribute + i, 4, sizeof(Instance), offset);
    }
    const std::size_t start = _subMeshStarts.at(subMesh);
    const auto indexCount = static_cast<GLsizei>(_subMeshStarts.at(subMesh + 1) - start);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(start * sizeof(std::uint32_t)), count);
}

void FlatBuffer::Upload(const Painter& painter) {
    using Corner = Painter::Vertex;
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, painter.Vertices(), GL_STREAM_DRAW);
    SetAttribute(0, 2, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(3, 4, sizeof(Corner), offsetof(Corner, outlineColor));
    SetAttribute(4, 2, sizeof(Corner), offsetof(Corner, field));
}

} // namespace Engine::Gl
