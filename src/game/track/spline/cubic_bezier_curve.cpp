/*
 * Turns two shared nodes into a table of 31 samples and answers queries by blending neighbouring
 * entries. A node's change event, or a swap of one end, recomputes the whole table and then raises
 * Changed, so that listeners find the new length in place. Queries by time and by distance share
 * one search; projection looks for the nearest sample first and then refines along one chord.
 */
#include "game/track/spline/cubic_bezier_curve.h"

namespace Varbend {

CubicBezierCurve::CubicBezierCurve(Shared<SplineNode> start, Shared<SplineNode> end)
    : n1(std::move(start)), n2(std::move(end)) {
    n1->Changed.Subscribe(this, &CubicBezierCurve::OnNodeChanged);
    n2->Changed.Subscribe(this, &CubicBezierCurve::OnNodeChanged);
    // Nobody can have subscribed to Changed yet, so whoever creates the curve has to read its
    // first length unprompted.
    ComputeSamples();
}

// Here end is a reference to n1 or n2. The old node is unsubscribed before it is replaced, or its
// later changes would go on resampling this curve.
void CubicBezierCurve::Connect(Shared<SplineNode>& end, Shared<SplineNode> node) {
    end->Changed.Unsubscribe(this, &CubicBezierCurve::OnNodeChanged);
    end = std::move(node);
    end->Changed.Subscribe(this, &CubicBezierCurve::OnNodeChanged);
    ComputeSamples();
}

// Both polynomials are taken relative to the first node. Their weights then need not add up exactly, and a curve
// whose points coincide has no length and no tangent, however far it is from the origin.

Vec3 CubicBezierCurve::GetLocation(float t) const {
    const Vec3 origin = n1->Position();
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.375, 0.375 and 0.125; the missing 0.125 is the first node's,
    // whose offset is zero.
    return origin + 3 * u * u * t * (n1->Direction() - origin) + 3 * u * t * t * (GetInverseDirection() - origin) +
           t * t * t * (n2->Position() - origin);
}

Vec3 CubicBezierCurve::GetTangent(float t) const {
    const Vec3 origin = n1->Position();
    const float u = 1 - t;
    // These weights are the derivative of GetLocation divided by 3, a factor that normalizing
    // removes. At t = 0 they are 1, 0, 0, so the tangent points at the first node's handle.
    return Normalized((3 * u * u - 2 * u) * (n1->Direction() - origin) +
                      (2 * t - 3 * t * t) * (GetInverseDirection() - origin) + t * t * (n2->Position() - origin));
}

CurveSample CubicBezierCurve::CreateSample(float distance, float t) {
    CurveSample sample;
    sample.location = GetLocation(t);
    sample.tangent = GetTangent(t);
    sample.up = GetUp(t);
    sample.scale = GetScale(t);
    sample.myRot = GetRotation(t);
    sample.roll = GetRoll(t);
    sample.distanceInCurve = distance;
    sample.timeInCurve = t;
    sample.curve = this;
    return sample;
}

void CubicBezierCurve::ComputeSamples() {
    samples.front() = CreateSample(0, 0);
    for (std::size_t step = 1; step < samples.size(); ++step) {
        const CurveSample& previous = samples[step - 1];
        // The last time is set to exactly 1, since thirty added steps may round to just below it
        // and a query at 1 would then find no sample.
        const float t = step == STEP_COUNT ? 1 : previous.timeInCurve + T_STEP;
        samples[step] = CreateSample(previous.distanceInCurve + glm::distance(GetLocation(t), previous.location), t);
    }
    Changed();
}

CurveSample CubicBezierCurve::GetSample(float t) const {
    // Written as a negated range so that NaN is refused too.
    if (!(t >= 0 && t <= 1)) throw std::invalid_argument(fmt::format("Time must be between 0 and 1 (was {}).", t));
    return Interpolate(&CurveSample::timeInCurve, t);
}

CurveSample CubicBezierCurve::GetSampleAtDistance(float distance) const {
    if (!(distance >= 0 && distance <= Length())) {
        throw std::invalid_argument(
            fmt::format("Distance must be positive and less than curve length. Length = {}, given distance was {}",
                        Length(), distance));
    }
    return Interpolate(&CurveSample::distanceInCurve, distance);
}

CurveSample CubicBezierCurve::Interpolate(float CurveSample::*key, float value) const {
    // The first sample not below the value ends the step, so the one before it is strictly below
    // and the division cannot be by zero. A time of 0.05 falls between 1/30 and 2/30 and blends
    // them half and half.
    const auto next = std::ranges::lower_bound(samples, value, {}, key);
    if (next == samples.end()) throw std::runtime_error("Can't find curve samples.");
    if (next == samples.begin()) return *next;
    const CurveSample& previous = *(next - 1);
    return CurveSample::Lerp(previous, *next, (value - previous.*key) / ((*next).*key - previous.*key));
}

CurveSample CubicBezierCurve::GetProjectionSample(Vec3 point) const {
    const auto gap = [point](const CurveSample& sample) { return SquaredLength(sample.location - point); };
    auto previous = std::ranges::min_element(samples, {}, gap);
    const bool isLast = previous + 1 == samples.end();
    // Steps back when the nearest sample is the last or its earlier neighbour is the closer one,
    // so that previous[1] exists and ends the chosen step.
    if (isLast || (previous != samples.begin() && gap(previous[-1]) < gap(previous[1]))) --previous;
    const CurveSample& next = previous[1];

    const Vec3 chord = next.location - previous->location;
    // Coinciding samples have no chord to project on, and the division below would fail.
    if (SquaredLength(chord) < std::numeric_limits<float>::min()) return *previous;
    const float along = glm::dot(point - previous->location, chord) / SquaredLength(chord);
    return CurveSample::Lerp(*previous, next, along * along);
}

} // namespace Varbend
