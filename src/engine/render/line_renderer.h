#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon through `positions` that always faces the camera: strings and ropes.
class LineRenderer : public Renderer {
public:
    static void Describe(Table<LineRenderer> table);

    /// Lengthens `positions` if need be.
    void SetPosition(int index, Vec3 position);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    std::vector<Vec3> positions;
    float width = 0.05f; ///< In world units.
    /// Otherwise the positions are relative to the object.
    bool useWorldSpace = true;

private:
    Vec3 WorldPoint(std::size_t index) const;

    Mesh _ribbon;
};

} // namespace Engine
