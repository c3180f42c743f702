/*
 * Works out where a rectangle lies from its anchors, pivot, size and margins, and moves its object
 * to match. Values are computed on demand up the chain of parents: Frame gives the space,
 * AnchorRect the anchored part of it, and Size, RestPoint and LocalRect build on those. Changes of
 * place end in SetShift, which records both `position` and the local position it gave the object,
 * so that Shift can later recognise a move made from elsewhere. Setters that change the shape or
 * the anchors also place the rectangles below and invalidate the canvas layout.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr int kExecutionOrder = -2000;
constexpr float kSizeTolerance = 0.001f;

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Each row gives the lower and then the upper corner, with y up. Equal corners pin a point;
// corners that differ along an axis stretch along it, as "StretchTop" does in x from 0 to 1 while
// y stays at 1.
constexpr Preset kPresets[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Stretch", {{0, 0}, {1, 1}}},
    {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
    {"StretchX", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
};

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

} // namespace

void Anchors::Read(const Reader& from) {
    if (from.IsText()) {
        const Preset* preset = std::ranges::find(kPresets, from.Text(), &Preset::name);
        if (preset == std::end(kPresets)) from.Fail("there is no anchor named " + from.Text());
        *this = preset->anchors;
    } else if (from.Size() == 2) {
        ReadValue(from, min);
        max = min;
    } else {
        Vec4 corners;
        ReadValue(from, corners);
        *this = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void Anchors::Write(const Writer& to) const {
    // Four numbers are written whatever form was read: "Top" comes back as 0.5, 1, 0.5, 1.
    WriteValue(to, Vec4(min, max));
}

void RectTransform::Describe(Table<RectTransform> table) {
    table.Order(kExecutionOrder);
    table.Field<&RectTransform::anchor>("anchor");
    table.Field<&RectTransform::pivot>("pivot");
    table.Field<&RectTransform::position>("position");
    table.Field<&RectTransform::size>("size");
    table.Field<&RectTransform::margin>("margin");
    table.Field<&RectTransform::area>("area");
    table.Field<&RectTransform::ignoreLayout>("ignoreLayout");
    // A copy without this value would hold zero here, and Shift would take the copied local
    // position for a move of the object and ignore `position`.
    table.Field<&RectTransform::placedAt>("placedAt");
    table.Method<&RectTransform::SetAnchoredPosition>("SetAnchoredPosition");
}

void RectTransform::OnFieldsRead() {
    Canvas::InvalidateLayout();
}

Rect RectTransform::Frame() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<RectTransform> outer = parent ? parent->GetInParents<RectTransform>() : nullptr;
    // With no rectangle above, the frame is an empty one at the origin, so all anchors fall on the
    // parent's own origin.
    if (!outer) return {};

    Rect frame = outer->LocalRect();
    const Ref<Canvas> canvas = area == Area::Parent ? nullptr : parent->GetInParents<Canvas>();
    if (!canvas || !canvas->IsCreated()) return frame;

    const Rect whole = canvas->GetRect().LocalRect();
    const Rect wanted = area == Area::Window ? canvas->WindowRect() : canvas->SafeRect().Intersection(whole);
    // Each edge moves by as much as the wanted rectangle differs from the canvas: if the safe area
    // starts 40 units in from the left, the frame's left edge moves 40 to the right. Cutting the
    // safe area to the canvas above keeps it from enlarging the frame, which the window may do.
    return {frame.min + wanted.min - whole.min, frame.max + wanted.max - whole.max};
}

Rect RectTransform::AnchorRect() const {
    const Rect frame = Frame();
    return {PointIn(frame, anchor.min), PointIn(frame, anchor.max)};
}

Vec2 RectTransform::Size() const {
    // Ends the climb through the parents early: a rectangle that does not stretch has a size that
    // depends on nothing above it.
    if (anchor.min == anchor.max) return size;
    const Vec2 span = AnchorRect().Size();
    Vec2 result = size;
    for (const int axis : {0, 1}) {
        // A span of 300 with margins of 10 and 20 leaves 270. Margins wider than the span give a
        // negative size.
        if (anchor.Stretches(axis)) result[axis] = span[axis] - margin[axis] - margin[axis + 2];
    }
    return result;
}

Vec2 RectTransform::MarginShift() const {
    Vec2 shift(0);
    for (const int axis : {0, 1}) {
        // With margins of 10 left and 20 right and the pivot at 0.5, the shift is -5: in a span of
        // 300 the rectangle runs from 10 to 280, so its middle is 145 and not 150.
        if (anchor.Stretches(axis)) shift[axis] = glm::mix(margin[axis], -margin[axis + 2], Pivot()[axis]);
    }
    return shift;
}

Vec2 RectTransform::RestPoint() const {
    return PointIn(AnchorRect(), Pivot()) + MarginShift();
}

Vec2 RectTransform::Shift() const {
    const Vec2 local = Owner().LocalPosition();
    // The exact comparison works because SetShift stores the very value it hands to the object.
    // While they match, `position` holds even if the parent was resized; otherwise the object was
    // moved, and its distance from the rest point is the new shift.
    return local == placedAt ? position : local - RestPoint();
}

void RectTransform::SetShift(Vec2 shift) {
    if (Owner().Get<Canvas>()) return;
    position = shift;
    // If the rest point goes from 100 to 150 with a `position` of -50, placing again moves the
    // object from 50 to 100.
    placedAt = RestPoint() + shift;
    const Vec3 local = Owner().LocalPosition();
    if (Vec2(local) != placedAt) Owner().SetLocalPosition({placedAt, local.z});
}

Vec2 RectTransform::AnchoredPosition() const {
    return Shift() + MarginShift();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    SetShift(value - MarginShift());
}

Rect RectTransform::LocalRect() const {
    const Vec2 extent = Size();
    const Vec2 corner = -extent * Pivot();
    return {corner, corner + extent};
}

Rect RectTransform::RectInParent() const {
    // Built from the shift and not from the local position, so it is right even before Place has
    // followed a resized parent.
    const Vec2 origin = RestPoint() + Shift();
    const Rect local = LocalRect();
    return {origin + local.min, origin + local.max};
}

void RectTransform::Reshape(Vec2 corner, Vec2 newSize) {
    const Rect anchors = AnchorRect();
    size = newSize;
    // Size and margins are both set, so the new size holds whether or not an axis stretches. In a
    // span from 0 to 300, a corner at 10 and a size of 270 give margins of 10 and 20. Both must be
    // set before SetCorner, which reads them through Size and RestPoint.
    margin = Vec4(corner - anchors.min, anchors.max - corner - newSize);
    SetCorner(corner);
    PlaceTree();
}

void RectTransform::PlaceTree() {
    // The order does not matter, since Place depends on the sizes and pivots above and not on
    // where the parents stand.
    for (const Ref<RectTransform>& rect : Owner().GetAllInChildren<RectTransform>()) rect->Place();
    Canvas::InvalidateLayout();
}

void RectTransform::SetSize(Vec2 value) {
    const Vec2 growth = value - Size();
    if (std::abs(growth.x) + std::abs(growth.y) < kSizeTolerance) return;
    // Growing from 100 to 140 with a pivot of 0.5 moves the corner back by 20, so the pivot stays
    // put.
    Reshape(RectInParent().min - growth * Pivot(), value);
}

Vec2 RectTransform::OffsetMin() const {
    return RectInParent().min - AnchorRect().min;
}

Vec2 RectTransform::OffsetMax() const {
    return RectInParent().max - AnchorRect().max;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 move = offset - OffsetMin();
    // What the lower corner gains, the size loses, so the upper corner stays where it is.
    if (glm::length(move) >= kSizeTolerance) Reshape(RectInParent().min + move, Size() - move);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 move = offset - OffsetMax();
    if (glm::length(move) >= kSizeTolerance) Reshape(RectInParent().min, Size() + move);
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    if (anchors.min == anchor.min && anchors.max == anchor.max) return;
    // Read before the anchors change, because for an object that was moved it is measured from the
    // old rest point. The shift is then kept, so the rectangle travels with its new anchors.
    const Vec2 shift = Shift();
    anchor = anchors;
    SetShift(shift);
    PlaceTree();
}

Vec3 RectTransform::WorldCenter() {
    Canvas::LayOutAll();
    // Places the inactive objects from this one upwards, stopping at the first that is active in
    // the hierarchy, so that TransformPoint works from current positions.
    for (Ref<SceneObject> object = &Owner(); object && !object->IsActiveInHierarchy(); object = object->Parent()) {
        if (const Ref<RectTransform> rect = object->Get<RectTransform>()) rect->Place();
    }
    return Owner().TransformPoint({LocalRect().Center(), 0});
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
    if (!canvas) return {};
    Canvas::LayOutAll();
    return UiContext{.toScreen = canvas->ToScreen(Owner())}.ToScreen(LocalRect());
}

} // namespace Engine
