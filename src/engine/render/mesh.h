#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/render/gpu_copy.h"

namespace Engine {

/// What a blend shape at full weight adds to each vertex. `normals` may be empty.
struct BlendShape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// The geometry of a mesh. Normals, colours and uvs are each either empty or as many as the positions.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    /// Three indices to a triangle, clockwise seen from outside: cross(b - a, c - a) points out.
    std::vector<std::vector<std::uint32_t>> subMeshes;
    std::vector<BlendShape> blendShapes;

    /// Gives each vertex the mean normal of its triangles, weighted by their areas.
    void RecalculateNormals();
    /// The geometry with the blend shapes applied; `weights` run from 0 to 100.
    MeshData Blended(std::span<const float> weights) const;
};

/// Geometry to draw or collide with: a `.glb` file, or made in code with `std::make_shared<Mesh>(data)`.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    /// One unit square around the origin, facing -z, with uvs.
    static const Shared<Mesh>& Quad();

    const MeshData& Data() const { return _data; }
    /// Throws `ContentError` when a list has the wrong length or an index names no vertex.
    void SetData(MeshData data);

    int SubMeshCount() const { return static_cast<int>(_data.subMeshes.size()); }
    const Bounds& GetBounds() const { return _bounds; }

    mutable GpuCopy gpu;

private:
    MeshData _data;
    Bounds _bounds;
};

} // namespace Engine
