#pragma once

#include <map>
#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/text/font.h"

namespace Engine {

class Texture;

/// The distance fields of the glyphs painted so far, packed into textures. One field serves every size.
class GlyphAtlas {
public:
    struct Glyph {
        Shared<Texture> page; ///< None for a glyph with nothing to paint.
        Rect bounds;          ///< Ems from the pen, the spread included.
        Rect uv;
    };

    static const Glyph& Find(FontWeight weight, char32_t character);

private:
    Glyph Pack(const GlyphField& field);

    std::map<std::pair<FontWeight, char32_t>, Glyph> _glyphs;
    Shared<Texture> _page;
    Vec2i _cursor{0};
    int _rowHeight = 0;
};

} // namespace Engine
