/*
 * Scrolls a content rectangle by drag, wheel or code, and lets it glide and spring back
 * afterwards. The scroll state is not stored but read from the content's place through Offset, and
 * changes go back through SetOffset. While a drag lasts, OnDrag moves the content and LateUpdate
 * measures its speed; after it, LateUpdate hands each scrolling axis to Glide, which uses up that
 * speed and pulls the content back into range.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// Offsets grow as the content moves left and up.
constexpr Vec2 kOffsetDirection{-1, 1};
constexpr float kOverPullShare = 0.35f;
constexpr float kRestSpeed = 10;      // Canvas units a second.
constexpr float kRestDistance = 0.5f; // Canvas units.

// Rates of exponential approach, per second.
constexpr float kVelocitySmoothing = 20;
constexpr float kGlideFriction = 3;
constexpr float kEndFriction = 30;
constexpr float kSpringBack = 14;

float Decay(float rate, float seconds) {
    // Factors for successive times multiply to the factor for their sum, so two short frames fade
    // a value as much as one long frame.
    return std::exp(-rate * seconds);
}

} // namespace

void ScrollView::Describe(Table<ScrollView> table) {
    table.Required<&ScrollView::content>("content");
    table.Field<&ScrollView::horizontal>("horizontal");
    table.Field<&ScrollView::vertical>("vertical");
    table.Field<&ScrollView::inertia>("inertia");
    table.Field<&ScrollView::draggable>("draggable");
    table.Field<&ScrollView::wheelStep>("wheelStep");
    table.Method<&ScrollView::SetVerticalPosition>("SetVerticalPosition");
}

Vec2 ScrollView::Offset() const {
    const Rect view = GetRect().LocalRect();
    const Rect inner = content->RectInParent();
    // A view whose left edge is at -100 and content whose left edge is at -150 give an offset of
    // 50. Both rectangles are in this object's space, as the content is its child.
    return {view.min.x - inner.min.x, inner.max.y - view.max.y};
}

Vec2 ScrollView::Range() const {
    return glm::max(content->Size() - GetRect().Size(), 0.0f);
}

void ScrollView::SetOffset(int axis, float offset) {
    Vec2 position = content->AnchoredPosition();
    // Moves by the difference, so it works with whatever anchors and pivot the content has.
    position[axis] += (offset - Offset()[axis]) * kOffsetDirection[axis];
    content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition(int axis) const {
    Canvas::LayOutAll();
    const float range = Range()[axis];
    return range < kRestDistance ? 0 : Offset()[axis] / range;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    Canvas::LayOutAll();
    _velocity[axis] = 0;
    // A position that is not finite, such as the result of a division by zero, goes to the start.
    // Others are not clamped, and Glide brings back what lies past an end.
    SetOffset(axis, std::isfinite(position) ? position * Range()[axis] : 0);
    // Keeps a running drag going from the new place, and keeps LateUpdate from measuring the jump
    // as speed.
    _pulledTo[axis] = _lastOffset[axis] = Offset()[axis];
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // The longer component picks the axis: (30, 10) needs a horizontal view. Equal ones count as
    // vertical.
    return draggable && Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerData& /*pointer*/) {
    _dragging = true;
    _pulledTo = _lastOffset = Offset();
    StopMovement();
}

void ScrollView::OnDrag(const PointerData& pointer) {
    const UiContext view{.toScreen = Owner().GetInParents<Canvas>()->ToScreen(Owner())};
    if (view.PixelScale() == 0) return;
    _pulledTo += pointer.delta * kOffsetDirection / view.PixelScale();
    const Vec2 inRange = glm::clamp(_pulledTo, Vec2(0), Range());
    for (const int axis : {0, 1}) {
        // With a range of 300, a pull to 400 shows 335. `_pulledTo` keeps the full 400, so the
        // content follows the same path when the pointer comes back.
        if (Scrolls(axis)) SetOffset(axis, Lerp(inRange[axis], _pulledTo[axis], kOverPullShare));
    }
}

void ScrollView::OnEndDrag(const PointerData& /*pointer*/) {
    _dragging = false;
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    // A view that takes the wheel keeps it even at its end; others pass it to the next handler
    // above. One notch of 160 from an offset of 100 would give -60 and stops at 0.
    if (vertical && draggable) {
        StopMovement();
        SetOffset(1, std::clamp(Offset().y - notches * wheelStep, 0.0f, Range().y));
    } else if (const Ref<IWheelHandler> outer = Owner().Parent()->GetInParents<IWheelHandler>()) {
        outer->OnWheel(notches);
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (_dragging) {
        const Vec2 moved = Offset() - std::exchange(_lastOffset, Offset());
        // At 60 frames a second about 72% of the old speed remains each frame. Holding still
        // before letting go thus fades the speed, and the content is not flung.
        _velocity = Lerp(moved / seconds, _velocity, Decay(kVelocitySmoothing, seconds));
        return;
    }
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) Glide(axis, seconds);
    }
}

void ScrollView::Glide(int axis, float seconds) {
    float& velocity = _velocity[axis];
    const float offset = Offset()[axis] + velocity * seconds;
    const float inRange = std::clamp(offset, 0.0f, Range()[axis]);
    const float beyond = offset - inRange;
    // A resting view stops here, but one with no speed still goes on when it lies past an end,
    // which also happens when the content shrinks.
    if (velocity == 0 && beyond == 0) return;

    // At 60 frames a second, 100 units past the end become about 79. The last half unit is
    // dropped, since the decay alone would not reach zero.
    SetOffset(axis, inRange + (std::abs(beyond) < kRestDistance ? 0 : beyond * Decay(kSpringBack, seconds)));
    // Speed fades ten times as fast past an end, so a glide overshoots just a little before the
    // spring takes over.
    velocity *= Decay(beyond == 0 ? kGlideFriction : kEndFriction, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
}

} // namespace Engine
