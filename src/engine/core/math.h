#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z into the screen. Angles are degrees. Vectors start as zero, rotations and
/// matrices as the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, 0..1. Content writes it as "#rrggbb", "#rrggbbaa" or a list of numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min, max;

    bool operator==(const Rect&) const = default;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Encapsulate(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
/// Turns the short way round.
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Halves go to the even integer; the result saturates, and not-a-number gives 0.
int RoundToInt(float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);

inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
/// The unit vector, or zero when `vector` has no direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// 0..180; 0 when either vector has no direction.
float Angle(Vec3 from, Vec3 to);
/// `Angle`, negative when `from` x `to` points against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Angles in [0, 360) that `Euler` turns back into `rotation`.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Takes +z to `forward` and +y as near to `up` as it can; no rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Scales, then rotates, then translates.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
