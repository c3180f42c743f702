#pragma once

#include "game/track/road/bender.h"
#include "game/track/road/chunk_providers.h"

namespace Engine {
class Material;
}

namespace Varbend {

/// Lays a row of children "Chunk0", "Chunk1", ... along a spline, each with a bent mesh and a collider of its own.
/// The nearest providers on or above its object can give a chunk another mesh and further components.
class MeshChunkBender : public Bender {
public:
    void SetMaterial(const Shared<Material>& material) { Set(_material, material); }
    void SetTag(const std::string& tag) { Set(_tag, tag); }
    void SetLayer(int layer) { Set(_layer, layer); }
    void SetGenerateColliders(bool generate) { Set(_generateColliders, generate); }

private:
    using Extras = std::vector<SplineTools::Interfaces::TypeDataPair>;

    void Fill() override;
    Shared<Mesh> BendChunk(const SourceMesh& source, float offset) const;
    void Dress(SceneObject& chunk, const Shared<Mesh>& mesh, const Extras& extras) const;

    Shared<Material> _material;
    std::string _tag;
    int _layer = 0;
    bool _generateColliders = false;
};

} // namespace Varbend
