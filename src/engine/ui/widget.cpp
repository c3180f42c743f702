/*
 * Maps rectangles to screen pixels for clipping and scaling, and asks the canvas for a new layout
 * when a widget is enabled or its fields are read.
 */
#include "engine/ui/widget.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {

Rect UiContext::ToScreen(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values keep the box around all four corners when the matrix turns or mirrors the
    // rectangle.
    const Vec2 reach = glm::abs(Vec2(toScreen[0])) * half.x + glm::abs(Vec2(toScreen[1])) * half.y;
    const Vec2 center = ToScreen(rect.Center());
    return {center - reach, center + reach};
}

float UiContext::PixelScale() const {
    return std::sqrt(std::abs(glm::determinant(glm::mat2(toScreen))));
}

void UiContext::ScaleAbout(Vec2 point, Vec2 scale) {
    // The shift holds `point` still: for 10 scaled by 2 it is -10, and 10 * 2 - 10 is 10 again.
    toScreen *= glm::mat3(Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), Vec3(point - point * scale, 1));
}

void UiContext::ClipTo(const Rect& rect) {
    clip = VisiblePart(rect);
}

Rect UiContext::VisiblePart(const Rect& rect) const {
    return ToScreen(rect).Intersection(clip.value_or(Rect{Vec2(0), Vec2(Screen::Size())}));
}

RectTransform& Widget::GetRect() const {
    const Ref<RectTransform> rect = Owner().Get<RectTransform>();
    if (!rect) throw ContentError("a widget needs a RectTransform on its object");
    return *rect;
}

void Widget::OnEnable() {
    Canvas::InvalidateLayout();
}

void Widget::OnFieldsRead() {
    Canvas::InvalidateLayout();
}

} // namespace Engine
