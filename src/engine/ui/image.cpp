/*
 * Paints a picture as up to nine quads. Paint picks the texture and borders, cuts the rectangle
 * and the texture into matching grids of cells, trims each cell to the filled part and hands the
 * painter what remains. The grids on screen and in the texture must be indexed alike, since a cell
 * finds its texture by column and row.
 */
#include "engine/ui/image.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr int kSlices = 3;

/// The four lines each way that cut a picture into nine cells.
using Cuts = std::array<Vec2, kSlices + 1>;

// The border holds left, bottom, right and top, so x and y count from the minimum corner, z and w
// from the maximum.
Cuts CutsOf(const Rect& rect, Vec4 border) {
    return {rect.min, rect.min + Vec2(border.x, border.y), rect.max - Vec2(border.z, border.w), rect.max};
}

Rect Cell(const Cuts& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

/// One scale for all borders, so that corners stay round in a small rectangle. A sprite that is sliced one way only
/// keeps the shape of its ends.
float FitBorders(const Sprite& sprite, Vec2 room, float wanted) {
    const Vec4 border = sprite.Border();
    const Vec2 both(border.x + border.z, border.y + border.w);
    for (const int axis : {0, 1}) {
        // A direction without borders stretches as a whole, and its stretch replaces the wanted
        // scale. A sprite 50 high with side borders of 20, shown 100 high, gets scale 2 and ends
        // 40 wide.
        if (both[axis] == 0) wanted = room[axis] / sprite.Size()[axis];
    }
    for (const int axis : {0, 1}) {
        // Keeps opposite borders from overlapping: 30 + 30 in a room of 40 limits the scale to
        // 2/3, which makes each 20.
        if (both[axis] > 0) wanted = std::min(wanted, room[axis] / both[axis]);
    }
    return wanted;
}

Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 ratio = rect.Size() / shape;
    // The smaller ratio decides: a 50 by 50 shape in 200 by 100 has ratios 4 and 2, and becomes
    // 100 by 100.
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

/// What `part` of `whole` is, as a part of `other`.
Rect Corresponding(const Rect& part, const Rect& whole, const Rect& other) {
    const Vec2 scale = other.Size() / whole.Size();
    return {other.min + (part.min - whole.min) * scale, other.min + (part.max - whole.min) * scale};
}

} // namespace

void Image::Describe(Table<Image> table) {
    Graphic::Describe(table);
    table.Field<&Image::sprite>("sprite");
    table.Field<&Image::dimmedSprite>("dimmedSprite");
    table.Field<&Image::material>("material");
    table.Field<&Image::preserveAspect>("preserveAspect");
    table.Field<&Image::borderScale>("borderScale");
    table.Field<&Image::fillAmount>("fillAmount");
    table.Field<&Image::fillOrigin>("fillOrigin");
    table.Method<&Image::SetSprite>("SetSprite");
    table.Method<&Image::SetFillAmount>("SetFillAmount");
}

Rect Image::Filled(Rect rect) const {
    // Clamped here too, because Describe exposes the field itself. A quarter of a width of 200
    // leaves 150 missing, which is taken off the side opposite the origin.
    const Vec2 missing = rect.Size() * (1 - Clamp01(fillAmount));
    switch (fillOrigin) {
        case FillOrigin::Left: rect.max.x -= missing.x; break;
        case FillOrigin::Bottom: rect.max.y -= missing.y; break;
        case FillOrigin::Right: rect.min.x += missing.x; break;
        case FillOrigin::Top: rect.min.y += missing.y; break;
    }
    return rect;
}

void Image::Paint(Painter& painter, const UiContext& context) {
    Rect rect = GetRect().LocalRect();
    const Color tint = ColorIn(context);
    if (tint.a <= 0 || rect.IsEmpty() || context.VisiblePart(rect).IsEmpty()) return;

    Shared<Texture> texture = material ? material->GetTexture("_MainTex") : nullptr;
    Vec4 border(0);
    Vec4 uvBorder(0);
    if (const Shared<Sprite>& shown = context.dimmed && dimmedSprite ? dimmedSprite : sprite) {
        texture = shown->GetTexture();
        uvBorder = shown->Border() / Vec4(shown->Size(), shown->Size());
        border = shown->Border() * FitBorders(*shown, rect.Size(), borderScale);
        if (preserveAspect && uvBorder == Vec4(0)) rect = FitInside(rect, shown->Size());
    }

    // Without a border the cuts fall together as min, min, max, max, so that just the middle cell
    // has an area and a single quad is painted.
    const Cuts cuts = CutsOf(rect, border);
    const Cuts uvCuts = CutsOf({Vec2(0), Vec2(1)}, uvBorder);
    // The grid is cut from the whole rectangle and trimmed afterwards, so a lower fill amount
    // hides part of the picture instead of squeezing it.
    const Rect filled = Filled(rect);
    for (int row = 0; row < kSlices; ++row) {
        for (int column = 0; column < kSlices; ++column) {
            const Rect cell = Cell(cuts, column, row);
            const Rect part = cell.Intersection(filled);
            // This also keeps Corresponding from dividing by the size of an empty cell.
            if (part.IsEmpty()) continue;
            painter.AddQuad(texture, Quad(context, part, Corresponding(part, cell, Cell(uvCuts, column, row)), tint));
        }
    }
}

} // namespace Engine
