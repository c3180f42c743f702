/*
 * Measures characters and renders them as distance fields through FreeType. One library opens the
 * faces, and `Get` keeps a `Font` for each weight. `Advance` and `Render` both let `FaceFor` pick
 * the face, so a character is measured and drawn from the same one. Both load into that face's
 * single glyph slot, so what they need from it is read before the next load.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/paths.h"

namespace Engine {
namespace {

constexpr int kSubpixels = 64; // FreeType counts lengths in 64ths of a pixel.
constexpr FT_Pos kFallbackThickening = 3 * kSubpixels;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// Owns FreeType and, through it, every face.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType cannot start");
        const FT_Int spread = Font::kSpread;
        // `bsdf` is the renderer that works from bitmaps, which is what `Render` hands it; the
        // `sdf` one for outlines has its own setting.
        FT_Property_Set(_library, "bsdf", "spread", &spread);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FT_Done_FreeType(_library); }

    FT_Face Open(const char* name) {
        const std::string path = Paths::Dependencies() + "/fonts/" + name;
        FT_Face face = nullptr;
        if (FT_New_Face(_library, path.c_str(), 0, &face) != 0)
            throw std::runtime_error("Cannot read the font " + path);
        FT_Set_Pixel_Sizes(face, 0, Font::kTexelsPerEm);
        return face;
    }

private:
    FT_Library _library = nullptr;
};

FT_Face OpenFace(const char* name) {
    static Library library;
    return library.Open(name);
}

} // namespace

Font& Font::Get(FontWeight weight) {
    if (weight == FontWeight::SemiBold) {
        static Font semiBold(OpenFace("Fredoka-SemiBold.ttf"));
        return semiBold;
    }
    static Font bold(OpenFace("Fredoka-Bold.ttf"));
    return bold;
}

FT_Face Font::FaceFor(char32_t character) const {
    if (FT_Get_Char_Index(_face, character) != 0) return _face;
    static const FT_Face fallback = OpenFace("DroidSansFallbackFull.ttf");
    return fallback;
}

float Font::Advance(char32_t character) {
    // The 0 goes in first, so a character that fails to load is remembered as 0 wide and not tried
    // again.
    const auto [entry, isNew] = _advances.try_emplace(character, 0.0f);
    if (!isNew) return entry->second;

    FT_Face face = FaceFor(character);
    if (FT_Load_Char(face, character, kLoadFlags) != 0) return 0;
    // Emboldening in `Render` widens the outline but not this advance, so the pen gets the same 3
    // pixels. A plain advance of 40 pixels is 2560 units, and 2560 / (64 * 64) gives 0.625 em.
    const FT_Pos advance = face->glyph->advance.x + (face == _face ? 0 : kFallbackThickening);
    return entry->second = static_cast<float>(advance) / (kSubpixels * kTexelsPerEm);
}

GlyphField Font::Render(char32_t character) const {
    FT_Face face = FaceFor(character);
    if (FT_Load_Char(face, character, kLoadFlags) != 0 || face->glyph->outline.n_points == 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (face != _face) FT_Outline_Embolden(&slot->outline, kFallbackThickening);

    // A field made from the coverage bitmap, unlike one made from the outline, is right where contours overlap.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphField field;
    field.size = Vec2i(bitmap.width, bitmap.rows);
    // `bitmap_top` is the height of the top row above the baseline: 45 with 60 rows puts the
    // bottom at -15.
    field.origin = Vec2i(slot->bitmap_left, slot->bitmap_top - field.size.y);
    // FreeType's rows run from the top down, the field's from the bottom up.
    for (ptrdiff_t row = field.size.y - 1; row >= 0; --row) {
        const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        field.texels.insert(field.texels.end(), start, start + field.size.x);
    }
    return field;
}

} // namespace Engine
