#include "engine/render/painter.h"

namespace Engine {
namespace {

Vec4 Premultiplied(const Color& color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

std::array<FlatVertex, 6> Triangles(const std::array<FlatVertex, 4>& quad) {
    return {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
}

} // namespace

void Painter::AddQuad(const Shared<Texture>& texture, const std::array<FlatVertex, 4>& corners) {
    Add(texture, Triangles(corners), nullptr);
}

void Painter::AddGlyph(const Shared<Texture>& field, const std::array<FlatVertex, 4>& corners,
                       const GlyphStyle& style) {
    Add(field, Triangles(corners), &style);
}

void Painter::Clear() {
    _clip.reset();
    _vertices.clear();
    _batches.clear();
}

void Painter::Add(const Shared<Texture>& texture, std::span<const FlatVertex> corners, const GlyphStyle* style) {
    const bool glyphs = style != nullptr;
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (!last || last->texture != texture || last->glyphs != glyphs || last->clip != _clip) {
        _batches.push_back({texture, glyphs, _clip, static_cast<int>(_vertices.size()), 0});
    }
    _batches.back().count += static_cast<int>(corners.size());

    const Vec4 outlineColor = glyphs && style->outlineWidth > 0 ? Premultiplied(style->outlineColor) : Vec4(0);
    const Vec2 field = glyphs ? Vec2(style->outlineWidth, style->pixelWidth) : Vec2(0);
    for (const FlatVertex& corner : corners) {
        _vertices.push_back({corner.position, corner.uv, Premultiplied(corner.color), outlineColor, field});
    }
}

} // namespace Engine
