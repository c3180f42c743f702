/*
 * Implements the geometry helpers on top of glm, in degrees at the interface and radians inside.
 * Many of them handle zero-length vectors, rounding errors and poles explicitly, so that such
 * input gives a defined result and not a not-a-number. Directions pass through `Normalized`, whose
 * zero result the rotation builders test for.
 */
#include "engine/core/math.h"

namespace Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Extents();
    // Sums how far each half-axis reaches along x, y and z, whatever its sign, which spares moving
    // all eight corners. A cube with half-size 1 turned 45 degrees about z reaches 0.707 + 0.707 =
    // 1.414 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vec4 mixed = LerpUnclamped(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamps as double because float cannot hold 2147483647: it would round up to 2147483648,
    // which overflows int.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // -90 with length 360 becomes -90 + 360 = 270. A tiny negative such as -0.000001 rounds to 360
    // itself, outside the range, and so gives 0, as does not-a-number from a zero length.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test keeps a negative `maxDistance` from dividing by zero when the points coincide.
    if (distance <= maxDistance || distance == 0) return to;
    return from + (to - from) * (maxDistance / distance);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < kTinyLength * kTinyLength) return 0;
    // Rounding can push the quotient for parallel vectors just past 1, where `acos` gives
    // not-a-number.
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first. `EulerAngles` relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float kNearPole = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // In a matrix built in the order of `Euler`, the z column's y component is minus the sine of
    // the x angle.
    const float sinX = std::clamp(-m[2].y, -1.0f, 1.0f);
    // Near x = 90 or -90 degrees, the y and z turns share one axis and can't be told apart, so z
    // becomes 0 and y takes the whole turn.
    const Vec3 radians = std::abs(sinX) < kNearPole
                             ? Vec3(std::asin(sinX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                             : Vec3(std::asin(sinX), std::atan2(-m[0].z, m[0].x), 0);
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, or `up` is zero, so there is no sideways axis to build from.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    // For opposite directions glm makes a half turn about some perpendicular axis.
    return start == Vec3(0) || end == Vec3(0) ? kNoRotation : Quat(start, end);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the rotation's columns stretches the object along its own axes, before it is turned.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
