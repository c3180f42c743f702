#pragma once

#include <array>

#include "game/track/spline/curve_sample.h"
#include "game/track/spline/spline_node.h"

namespace Varbend {

/// The curve between two nodes. It samples itself whenever either changes, and answers queries from those samples.
class CubicBezierCurve : public Object {
public:
    static constexpr int STEP_COUNT = 30;
    static constexpr float T_STEP = 1.0f / STEP_COUNT;
    using Samples = std::array<CurveSample, STEP_COUNT + 1>;

    CubicBezierCurve(Shared<SplineNode> start, Shared<SplineNode> end);

    void ConnectStart(Shared<SplineNode> node) { Connect(n1, std::move(node)); }
    void ConnectEnd(Shared<SplineNode> node) { Connect(n2, std::move(node)); }

    /// The sum of the chords between the samples.
    float Length() const { return samples.back().distanceInCurve; }
    const Samples& GetSamples() const { return samples; }

    // Exact values at a curve time of 0..1.

    Vec3 GetLocation(float t) const;
    /// Of unit length, or zero where the curve stands still.
    Vec3 GetTangent(float t) const;
    Vec3 GetUp(float t) const { return Lerp(n1->Up(), n2->Up(), t); }
    Vec2 GetScale(float t) const { return Lerp(n1->Scale(), n2->Scale(), t); }
    float GetRoll(float t) const { return Lerp(n1->Roll(), n2->Roll(), t); }
    Quat GetRotation(float t) const { return NormalizedLerp(n1->Quaternion(), n2->Quaternion(), t); }
    /// The incoming handle of the end node.
    Vec3 GetInverseDirection() const { return 2.0f * n2->Position() - n2->Direction(); }

    // Values between the samples. A time or distance off the curve throws `std::invalid_argument`.

    CurveSample GetSample(float t) const;
    CurveSample GetSampleAtDistance(float distance) const;
    /// Within one step of the nearest point: it lags between two samples, and is exact at each.
    CurveSample GetProjectionSample(Vec3 point) const;

    /// Raised after every resampling.
    Event<> Changed;

private:
    void Connect(Shared<SplineNode>& end, Shared<SplineNode> node);
    void OnNodeChanged(SplineNode&) { ComputeSamples(); }
    void ComputeSamples();
    CurveSample CreateSample(float distance, float t);
    /// The sample at which `key`, which grows along the curve, has `value`.
    CurveSample Interpolate(float CurveSample::*key, float value) const;

    Shared<SplineNode> n1, n2;
    Samples samples;
};

} // namespace Varbend
