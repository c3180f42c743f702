#pragma once

#include "engine/render/mesh.h"
#include "game/track/spline/curve_sample.h"

namespace Varbend {

/// A mesh and the pose it takes before it is bent. Its x axis is the one that follows the curve.
class SourceMesh {
public:
    /// The posed geometry, with all sub-meshes as one.
    struct Data {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> triangles;
        float minX = 0;
        float length = 0;
    };

    static SourceMesh Build(Shared<Mesh> mesh);

    /// Each gives a copy with that part of the pose replaced.
    SourceMesh Translate(Vec3 value) const { return With(&Pose::translation, value); }
    SourceMesh Rotate(Quat value) const { return With(&Pose::rotation, value); }
    SourceMesh Scale(Vec3 value) const { return With(&Pose::scale, value); }

    const Shared<Mesh>& GetMesh() const { return _mesh; }
    /// Built on first use. Throws `ContentError` without a mesh.
    const Data& GetData() const;
    /// How many whole copies fit into `span`. Throws `ContentError` for a mesh without length.
    int CopiesIn(float span) const;

    bool operator==(const SourceMesh& other) const { return _mesh == other._mesh && _pose == other._pose; }

private:
    struct Pose {
        Vec3 translation{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};

        bool operator==(const Pose&) const = default;
    };

    template <class T>
    SourceMesh With(T Pose::*part, T value) const {
        SourceMesh copy = Build(_mesh);
        copy._pose = _pose;
        copy._pose.*part = value;
        return copy;
    }

    Data BuildData() const;

    Shared<Mesh> _mesh;
    Pose _pose;
    mutable Shared<const Data> _data;
};

namespace MeshUtility {

/// Fills `mesh` with `bent`, which holds the vertices of any number of whole copies of `source`. Each copy keeps the
/// source's triangles and colours.
void Update(Mesh& mesh, const SourceMesh& source, std::span<const MeshVertex> bent);

} // namespace MeshUtility
} // namespace Varbend
