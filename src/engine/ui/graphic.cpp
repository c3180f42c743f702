/*
 * Turns a widget's colour and rectangle into what the painter takes: a tint and four screen
 * corners with their texture coordinates.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr Color kDimming{0.84f, 0.85f, 0.9f, 1};

} // namespace

void Graphic::Describe(Table<Graphic> table) {
    table.Field<&Graphic::color>("color");
    table.Field<&Graphic::catchesPointer>("catchesPointer");
    table.Method<&Graphic::SetColor>("SetColor");
    table.Method<&Graphic::SetAlpha>("SetAlpha");
    table.Method<&Graphic::SetCatchesPointer>("SetCatchesPointer");
}

Color Graphic::ColorIn(const UiContext& context) const {
    // The context's alpha replaces that of the factor, then multiplies the widget's own: 0.5 and
    // 0.5 give 0.25.
    return color * (context.dimmed ? kDimming : kWhite).WithAlpha(context.alpha);
}

std::array<FlatVertex, 4> Graphic::Quad(const UiContext& context, const Rect& rect, const Rect& uv, Color tint) {
    // Each corner is paired with the same corner of `uv`.
    return {{
        {context.ToScreen(rect.min), uv.min, tint},
        {context.ToScreen(Vec2(rect.max.x, rect.min.y)), {uv.max.x, uv.min.y}, tint},
        {context.ToScreen(rect.max), uv.max, tint},
        {context.ToScreen(Vec2(rect.min.x, rect.max.y)), {uv.min.x, uv.max.y}, tint},
    }};
}

} // namespace Engine
