#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object, each sub-mesh with the material of the same index.
class MeshRenderer : public Renderer {
public:
    static void Describe(Table<MeshRenderer> table);

    /// Weights run from 0 to 100.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// `mesh` with its blend shapes applied; null without a mesh.
    const Mesh* ShownMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    Shared<Mesh> mesh;
    /// Whether it casts a contact shadow, if the camera counts its layer among the casters.
    bool castShadow = true;

private:
    struct Blend {
        Shared<Mesh> source;
        std::vector<float> weights;
        Mesh result;
    };

    std::vector<float> blendShapeWeights;

    std::unique_ptr<Blend> _blend;
    mutable Bounds _localBounds, _worldBounds;
    mutable std::optional<std::uint32_t> _boundsPose;
};

} // namespace Engine
