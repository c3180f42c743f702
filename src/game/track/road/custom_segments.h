#pragma once

#include "game/track/road/chunk_providers.h"

namespace SplineTools {

using namespace Engine;

/// The meshes and further components of one run of chunks.
class SplineSegment final : public Interfaces::IMeshIDProvider {
public:
    static void Describe(Table<SplineSegment> table);

    bool Serves(int id) const { return id >= StartEndSegment.x && id <= StartEndSegment.y; }
    /// A run of one chunk gets the filler. Nothing outside the run, or where the mesh is left out.
    std::optional<Varbend::SourceMesh> GetMeshFromID(int id) const override;
    std::vector<Interfaces::TypeDataPair> GetAddedComponents() const;
    /// Drops the cached sources.
    void Dispose() { _start = _filler = _end = std::nullopt; }

private:
    using Cache = std::optional<Varbend::SourceMesh>;

    const Cache& Source(const Shared<Mesh>& mesh, Cache& cache) const;

    Shared<Mesh> StartMesh, FillerMesh, EndMesh;
    Vec2i StartEndSegment{0}; ///< The first and the last chunk.
    Vec3 translate{0};
    Vec3 rotate{0};
    Vec3 scale{1};
    std::vector<Ref<Component>> customComponents; ///< Each chunk gets a copy of these.

    mutable Cache _start, _filler, _end;
};

/// The segment table of the chunked roads on and below its object. The first segment that serves a chunk holds.
class CustomSegments : public Component, public Interfaces::IMeshIDProvider, public Interfaces::IComponentsProvider {
public:
    static void Describe(Table<CustomSegments> table);

    std::optional<Varbend::SourceMesh> GetMeshFromID(int id) const override;
    std::vector<Interfaces::TypeDataPair> GetAddedComponents(int id) const override;

private:
    void OnFieldsRead() override;
    const SplineSegment* FindSegment(int id) const;

    std::vector<SplineSegment> segments;
};

} // namespace SplineTools
