#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace Engine {
class Mesh;
class Painter;
} // namespace Engine

namespace Engine::Gl {

/// A mesh's vertices and indices, laid out as shaders/include/mesh.inc reads them.
class MeshBuffers {
public:
    void Upload(const Mesh& mesh);
    void Draw(int subMesh, const Name& instances, int firstInstance, int count) const;

private:
    Name _layout{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
    std::vector<std::size_t> _subMeshStarts; ///< In indices, with the total at the end.
};

/// A painter's vertices, laid out as shaders/include/flat.inc reads them.
class FlatBuffer {
public:
    /// Leaves the buffer bound for drawing.
    void Upload(const Painter& painter);

private:
    Name _layout{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
};

} // namespace Engine::Gl
