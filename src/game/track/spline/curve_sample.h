#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace Varbend {

using namespace Engine;

class CubicBezierCurve;

struct MeshVertex {
    Vec3 position{0}, normal{0};
    Vec2 uv{0};
};

/// Blends the short way round, without evening out the speed. `t` is clamped to 0..1.
Quat NormalizedLerp(Quat from, Quat to, float t);

/// The state of a curve at one point, in the spline object's own space.
class CurveSample {
public:
    /// `t` is clamped to 0..1; the curve is that of `a`.
    static CurveSample Lerp(const CurveSample& a, const CurveSample& b, float t);

    /// Takes +z along the tangent and +y toward the rolled up vector. Worked out once, on first use.
    Quat Rotation() const;
    /// The rotation that the nodes give, whatever the course of the curve.
    Quat MyRotation() const { return myRot; }
    /// Lays a vertex's y and z across the curve here. Its x, which chose the sample, is dropped.
    MeshVertex GetBent(const MeshVertex& vertex) const;

    /// Vectors are compared within a tolerance; `myRot` and `curve` not at all.
    bool operator==(const CurveSample& other) const;

    Vec3 location{0}, tangent{0}, up = kUp;
    Vec2 scale{1};
    Quat myRot = kNoRotation;
    float roll = 0;
    float distanceInCurve = 0; ///< From the start of `curve`, not of the spline.
    float timeInCurve = 0;     ///< 0..1.
    Ref<CubicBezierCurve> curve;

private:
    mutable std::optional<Quat> _rotation;
};

} // namespace Varbend
