#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;

namespace Engine {

enum class FontWeight { Bold, SemiBold };

constexpr std::string_view EnumNames(FontWeight) {
    return "Bold SemiBold";
}

/// A glyph's distance field: 128 on its edge, more inside, falling to 0 at `Font::kSpread` outside.
struct GlyphField {
    Vec2i size{};
    Vec2i origin{};              ///< Of the bottom left texel, from the pen on the baseline.
    std::vector<uint8_t> texels; ///< Bottom row first.
};

/// One weight of the interface's typeface, with a fallback face for the characters that it lacks.
/// Lengths are in ems unless they say otherwise.
class Font {
public:
    static constexpr int kTexelsPerEm = 64;
    static constexpr int kSpread = 12; ///< Texels.
    static constexpr float kCapHeight = 0.7f;

    /// Loaded on first use and kept. Throws, naming the file, when it cannot be read.
    static Font& Get(FontWeight weight);

    /// How far the pen moves. Draws nothing, so measuring text is cheap.
    float Advance(char32_t character);
    GlyphField Render(char32_t character) const;

private:
    explicit Font(FT_FaceRec_* face) : _face(face) {}
    FT_FaceRec_* FaceFor(char32_t character) const;

    FT_FaceRec_* _face;
    std::unordered_map<char32_t, float> _advances;
};

} // namespace Engine
