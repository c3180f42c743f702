/*
 * Renders each glyph once per weight and packs it from left to right in rows on a page. Glyphs
 * share ownership of their page, so an earlier page lives on when packing moves to a new one.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int kPageSize = 1024;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(FontWeight weight, char32_t character) {
    auto& atlas = Immortal<GlyphAtlas>();
    const auto [entry, isNew] = atlas._glyphs.try_emplace({weight, character});
    if (isNew) entry->second = atlas.Pack(Font::Get(weight).Render(character));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphField& field) {
    if (field.texels.empty()) return {};
    // With the cursor at x 1000 a field 40 wide would pass 1024, so a new row starts beyond the
    // tallest field of the last one.
    if (_cursor.x + field.size.x > kPageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (!_page || _cursor.y + field.size.y > kPageSize) {
        _page = std::make_shared<Texture>(Vec2i(kPageSize), Texture::Format::Field);
        _cursor = {0, 0};
        _rowHeight = 0;
    }

    const Vec2i corner = _cursor;
    _page->SetPixels(corner, field.size, field.texels);
    _cursor.x += field.size.x;
    _rowHeight = std::max(_rowHeight, field.size.y);

    const auto scaled = [&field](Vec2i from, float unit) {
        return Rect{Vec2(from) / unit, Vec2(from + field.size) / unit};
    };
    return {_page, scaled(field.origin, Font::kTexelsPerEm), scaled(corner, kPageSize)};
}

} // namespace Engine
