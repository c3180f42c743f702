#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace Varbend {

using namespace Engine;

/// A control point of a spline, in the spline object's own space.
class SplineNode {
public:
    SplineNode() = default;
    SplineNode(Vec3 nodePosition, Vec3 nodeDirection) : position(nodePosition), direction(nodeDirection) {}
    static void Describe(Table<SplineNode> table);

    Vec3 Position() const { return position; }
    /// The outgoing handle: a point, not an offset. The incoming one mirrors it.
    Vec3 Direction() const { return direction; }
    Vec3 Up() const { return up; }
    /// Of the cross-section: x is its width, y its height.
    Vec2 Scale() const { return scale; }
    float Roll() const { return roll; }
    /// Euler degrees. It does not bend the curve; samples carry it as `MyRotation`.
    Vec3 Rotation() const { return rotation; }
    Quat Quaternion() const { return Euler(rotation); }

    void SetPosition(Vec3 value) { Set(position, value); }
    void SetDirection(Vec3 value) { Set(direction, value); }
    void SetUp(Vec3 value) { Set(up, value); }
    void SetScale(Vec2 value) { Set(scale, value); }
    void SetRoll(float value) { Set(roll, value); }
    void SetRotation(Vec3 value);

    /// Raised by a setter whose value differs from the old one.
    Event<SplineNode&> Changed;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed(*this);
    }

    Vec3 position{0}, direction{0}, up = kUp;
    Vec2 scale{1};
    float roll = 0;
    Vec3 rotation{0};
};

/// A spline's nodes as content gives them. Each is a record of its fields or, in the plane z = 0, the short form
/// `[x, y, slope, reach]`: degrees of climb (0 when left out) and the length of the handle (a third of the way to the
/// nearer neighbour when left out).
struct SplineNodeList : std::vector<Shared<SplineNode>> {
    void Read(const Reader& from);
    void Write(const Writer& to) const;
    /// Gives a copied list nodes of its own.
    void Remap(const Remapper& remap);
};

} // namespace Varbend
