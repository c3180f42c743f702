#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/painter.h"

namespace Engine {
class Mesh;
} // namespace Engine

namespace Engine::Gl {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::uint32_t color;
    Vec2 uv;
};

/// A mesh's vertices and indices, laid out as shaders/include/mesh.inc reads them.
class MeshBuffers : public Listed<MeshBuffers> {
public:
    /// On the window's thread, between frames: lets go of the buffers of the meshes that were not drawn in the last
    /// `frames` frames. A mesh keeps its own data, and is uploaded again when next drawn.
    static void ForgetUnused(int frames);

    void Upload(const Mesh& mesh);
    /// Counts as a use in the frame numbered `FrameNumber()`, whichever way the mesh is then drawn.
    void MarkUsed() const { _lastUsed = FrameNumber(); }
    void Draw(int subMesh, const Name& instances, int firstInstance, int count) const;

    /// Whether the mesh is small enough to be drawn by `RepeatedMesh`.
    bool CanRepeat() const { return !_fewVertices.empty(); }
    std::span<const Vertex> FewVertices() const { return _fewVertices; }
    std::span<const std::uint32_t> SubMeshIndices(int subMesh) const;
    /// Different for every upload of every mesh.
    std::uint64_t UploadNumber() const { return _upload; }

private:
    /// Points the bound vertex array at these buffers.
    void Describe() const;

    Name _layout{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
    const Mesh* _source = nullptr;
    mutable int _lastUsed = FrameNumber();
    std::uint64_t _upload = 0;
    std::vector<std::size_t> _subMeshStarts; ///< In indices, with the total at the end.
    /// Kept for a small mesh only.
    std::vector<Vertex> _fewVertices;
    std::vector<std::uint32_t> _fewIndices;
};

/// Copies of a small mesh laid one after another in a single draw, each vertex carrying its copy's placement, which
/// the vertex stage reads as it reads an instance's. A software rasteriser transforms the vertices of each instance
/// apart, at a cost for each, so many copies of a few vertices are drawn sooner this way, to the same pixels.
/// Copies that stay where they were, as scenery does, are drawn again from the same buffers.
class RepeatedMesh {
public:
    void Draw(const MeshBuffers& mesh, int subMesh, std::span<const Instance> copies);

private:
    bool Holds(const MeshBuffers& mesh, int subMesh, std::span<const Instance> copies) const;
    void Fill(const MeshBuffers& mesh, int subMesh, std::span<const Instance> copies);

    Name _layout{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
    std::uint64_t _upload = 0;
    int _subMesh = 0;
    std::vector<Instance> _copies;
    int _indexCount = 0;
};

/// A painter's vertices, laid out as shaders/include/flat.inc reads them, one batch after another.
class FlatBuffer {
public:
    /// Leaves the buffer bound for drawing.
    void Upload(const Painter& painter);

private:
    /// Points the bound vertex array at these buffers.
    void Describe() const;

    Name _layout{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    std::vector<Painter::Vertex> _data;
};

} // namespace Engine::Gl
