#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A window onto a larger child, which it clips and moves by drag and wheel. A drag across its direction goes to the
/// view around it.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Table<ScrollView> table);

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return GetRect(); }

    /// 0 shows the content's left end and 1 its right; beyond that while it is pulled past an end; 0 when it all fits.
    float HorizontalPosition() const { return NormalizedPosition(0); }
    /// Also stops any gliding.
    void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
    /// 0 shows the content's top and 1 its bottom.
    float VerticalPosition() const { return NormalizedPosition(1); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { _velocity = Vec2(0); }

    bool CatchesPointer() const override { return true; }
    void Affect(UiContext& context) const override { context.ClipTo(GetRect().LocalRect()); }

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// Canvas units from the left and the top end, and the most that they can be at rest.
    Vec2 Offset() const;
    Vec2 Range() const;
    void SetOffset(int axis, float offset);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    void Glide(int axis, float seconds);

    Ref<RectTransform> content; ///< A child of this object.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool draggable = true; ///< Off for a view that only code moves.
    float wheelStep = 160; ///< Canvas units a notch; the wheel moves vertical views only.

    bool _dragging = false;
    Vec2 _pulledTo{0}; ///< The offset that the drag asks for, before the ends resist it.
    Vec2 _lastOffset{0};
    Vec2 _velocity{0};
};

} // namespace Engine
