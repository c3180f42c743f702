/*
 * Lays text out and paints it from glyph quads. Layout() caches its result by the request that
 * produced it, so changed text or a changed rectangle is picked up at the next call. Arrange()
 * uses that layout to size the rectangle, and Paint() refreshes it before PaintGlyphs reads
 * `_layout`. One pass of PaintGlyphs is made for each visible layer.
 */
#include "engine/ui/label.h"

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr float kSpreadEms = static_cast<float>(Font::kSpread) / Font::kTexelsPerEm;
// Converts ems to units of the distance field, in which the whole spread counts as 0.5.
constexpr float kFieldPerEm = 0.5f / kSpreadEms;
constexpr Color kDimmedOutline{0.36f, 0.38f, 0.52f, 1};

Rect Inset(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max - by};
}

} // namespace

void Label::Describe(Table<Label> table) {
    Graphic::Describe(table);
    table.Field<&Label::text>("text");
    table.Field<&Label::weight>("weight");
    table.Field<&Label::fontSize>("fontSize");
    table.Field<&Label::lineSpacing>("lineSpacing");
    table.Field<&Label::align>("align");
    table.Field<&Label::wrap>("wrap");
    table.Field<&Label::shrink>("shrink");
    table.Field<&Label::resize>("resize");
    table.Field<&Label::maxWidth>("maxWidth");
    table.Field<&Label::outline>("outline");
    table.Field<&Label::shadow>("shadow");
    table.Field<&Label::outlineColor>("outlineColor");
    table.Field<&Label::preload>("preload");
    table.Method<&Label::SetText>("SetText");
}

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    // Other labels keep their rectangle, so the next Layout() call is enough for them.
    if (resize != Resize::None) Canvas::InvalidateLayout();
}

void Label::SetFontSize(float size) {
    fontSize = size;
    Canvas::InvalidateLayout();
}

const TextLayout& Label::Layout() {
    Vec2 limit = GetRect().Size();
    if (resize == Resize::Width) limit.x = std::min(maxWidth, _widthInRow);
    // The present height must not limit the text, as Arrange() is about to replace it.
    if (resize == Resize::Height) limit.y = kInfinity;

    TextLayout::Request request{text, weight, fontSize, lineSpacing, limit, wrap, shrink};
    if (request != _request) {
        _layout = TextLayout::Make(request);
        _request = std::move(request);
    }
    return _layout;
}

void Label::Arrange() {
    if (resize == Resize::Height) GetRect().SetHeight(Layout().size.y);
    if (resize != Resize::Width) return;

    const Ref<StackLayout> row = Owner().Parent() ? Owner().Parent()->Get<StackLayout>() : nullptr;
    // Must be set before Layout() below, which reads it as a limit. It is kept so that painting
    // asks for the same layout and finds it cached.
    _widthInRow = row ? row->WidthLeftFor(GetRect()) : kInfinity;
    GetRect().SetWidth(Layout().size.x);
}

void Label::Paint(Painter& painter, const UiContext& context) {
    if (!preload.empty()) {
        // Comes before the early returns, so an empty or fully clear label can still serve to
        // prepare glyphs.
        GlyphAtlas::Find(weight, static_cast<unsigned char>(preload.front()));
        preload.erase(0, 1);
    }

    const Color tint = ColorIn(context);
    if (text.empty() || tint.a <= 0) return;
    Layout();

    // Whole layers, so that no letter's outline covers its neighbour. They fade faster than the face, which they
    // would otherwise darken.
    const Color edge = (context.dimmed ? kDimmedOutline : outlineColor).WithAlpha(outlineColor.a * tint.a * tint.a);
    if (shadow > 0) PaintGlyphs(painter, context, edge, outline, shadow);
    if (outline > 0) PaintGlyphs(painter, context, edge, outline, 0);
    PaintGlyphs(painter, context, tint, 0, 0);
}

void Label::PaintGlyphs(Painter& painter, const UiContext& context, Color tint, float swell, float drop) {
    const float em = _layout.fontSize;
    // An em of 50 units at 2 pixels a unit spans 100 pixels, so one pixel is 0.01 em.
    const float emsPerPixel = 1 / (em * context.PixelScale());
    const GlyphStyle style{tint, swell * kFieldPerEm, emsPerPixel * kFieldPerEm};
    // The margin that neither the swell nor one pixel of soft edge needs is trimmed from the quad.
    // At small sizes it reaches 0, which leaves the glyph's full bounds.
    const float unusedSpread = std::max(kSpreadEms - swell - emsPerPixel, 0.0f);
    const auto paintGlyph = [&](const GlyphAtlas::Glyph& glyph, Vec2 pen) {
        if (!glyph.page) return;
        const Rect ems = Inset(glyph.bounds, Vec2(unusedSpread));
        // Trims the same share of the texture, so the letter keeps its size.
        const Rect uv = Inset(glyph.uv, unusedSpread * glyph.uv.Size() / glyph.bounds.Size());
        painter.AddGlyph(glyph.page, Quad(context, {pen + ems.min * em, pen + ems.max * em}, uv, tint), style);
    };

    const Rect rect = GetRect().LocalRect();
    // Text 60 high in a rectangle 100 high, aligned at 0.5, has 20 below it and its top at 80.
    const float top = rect.min.y + (rect.Size().y - _layout.size.y) * align.min.y + _layout.size.y;
    // Centres the capitals in the first line's em: the space above them equals that below the
    // baseline.
    float baseline = top - ((1 + Font::kCapHeight) / 2 + drop) * em;
    for (const TextLayout::Line& line : _layout.lines) {
        Vec2 pen(rect.min.x + (rect.Size().x - line.width) * align.min.x, baseline);
        // Moves on before the visibility test, so that a skipped line still takes up its height.
        baseline -= lineSpacing * em;
        if (context.VisiblePart({pen - em, pen + Vec2(line.width + em, em)}).IsEmpty()) continue;
        for (const char32_t character : line.characters) {
            paintGlyph(GlyphAtlas::Find(weight, character), pen);
            // Advances even when the glyph has no page and nothing was painted.
            pen.x += Font::Get(weight).Advance(character) * em;
        }
    }
}

} // namespace Engine
