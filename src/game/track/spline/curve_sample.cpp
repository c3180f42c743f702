/*
 * Blends curve samples, derives an orientation from them and uses it to place mesh vertices on the
 * curve. GetBent goes through Rotation, which keeps its result in the sample; Lerp builds a new
 * sample, whose orientation is worked out afresh from the blended vectors.
 */
#include "game/track/spline/curve_sample.h"

namespace Varbend {
namespace {

/// A quarter turn about y, which lays a mesh's x along a look rotation's forward axis.
const Quat kLengthwise = glm::angleAxis(-kPi / 2, kUp);

template <class Vector>
bool Near(Vector a, Vector b) {
    return glm::distance(a, b) < kTinyLength;
}

} // namespace

CurveSample CurveSample::Lerp(const CurveSample& a, const CurveSample& b, float t) {
    t = Clamp01(t);
    CurveSample mixed;
    mixed.location = LerpUnclamped(a.location, b.location, t);
    mixed.tangent = Normalized(LerpUnclamped(a.tangent, b.tangent, t));
    mixed.up = LerpUnclamped(a.up, b.up, t);
    mixed.scale = LerpUnclamped(a.scale, b.scale, t);
    mixed.myRot = NormalizedLerp(a.myRot, b.myRot, t);
    mixed.roll = LerpUnclamped(a.roll, b.roll, t);
    mixed.distanceInCurve = LerpUnclamped(a.distanceInCurve, b.distanceInCurve, t);
    mixed.timeInCurve = LerpUnclamped(a.timeInCurve, b.timeInCurve, t);
    mixed.curve = a.curve;
    return mixed;
}

Quat CurveSample::Rotation() const {
    // Set tangent, up and roll before the first call, because later changes to them do not reach
    // the kept value.
    if (!_rotation) {
        const Vec3 side = Normalized(glm::cross(AngleAxis(roll, kForward) * up, tangent));
        // The second cross product makes up perpendicular to the tangent, which a node's own up
        // vector need not be.
        _rotation = LookRotation(tangent, glm::cross(tangent, side));
    }
    return *_rotation;
}

MeshVertex CurveSample::GetBent(const MeshVertex& vertex) const {
    Quat turn = Rotation() * kLengthwise;
    if (roll != 0) turn *= AngleAxis(roll, kRight);
    // Height is scaled by scale.y and width by scale.x: with a scale of (2, 3), the vertex (7, 1,
    // 1) becomes (0, 3, 2).
    const Vec3 across = vertex.position * Vec3(0, scale.y, scale.x);
    return {turn * across + location, turn * vertex.normal, vertex.uv};
}

bool CurveSample::operator==(const CurveSample& other) const {
    return roll == other.roll && distanceInCurve == other.distanceInCurve && timeInCurve == other.timeInCurve &&
           Near(location, other.location) && Near(tangent, other.tangent) && Near(up, other.up) &&
           Near(scale, other.scale);
}

Quat NormalizedLerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one avoids blending the long
    // way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, Clamp01(t)));
}

} // namespace Varbend
