#pragma once

#include "foundation/transform_data.h"

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace Varbend {
class Spline;
}

namespace Game {

/// Draws copies of one mesh at even steps along the spline above it, in one call: the links of a caterpillar.
class SplineObjectsRenderer : public Component {
public:
    static void Describe(Table<SplineObjectsRenderer> table);

    /// Moves all the copies along the spline, wrapping at its ends.
    void AddOffset(float val) { offset += val; }
    /// Where the copies were drawn in the last frame.
    const std::vector<Mat4>& Instances() const { return _instances; }

private:
    void LateUpdate() override;
    Mat4 MatrixAt(float distance) const;

    Shared<Mesh> mesh;
    Shared<Material> material;
    Utils::DataExtension::TransformData transformData;
    Vec3 normalOffset{0}; ///< Along each copy's own axes.
    int count = 0;
    float offset = 0;

    Ref<Varbend::Spline> _spline;
    std::vector<Mat4> _instances;
};

} // namespace Game
