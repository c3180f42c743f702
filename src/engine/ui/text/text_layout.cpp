/*
 * Breaks UTF-8 text into lines and measures them with the font's advances. `Make` lays the whole
 * text out at the requested size and, when asked to shrink, again at smaller sizes until it fits
 * or reaches the floor. `BreakLines` adds characters to the last line and calls `Wrap` when one
 * would pass the width.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Engine {
namespace {

constexpr float kSmallestShrink = 0.25f;
constexpr float kShrinkStep = 0.95f;
constexpr float kTolerance = 0.01f;

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The count of leading ones is the length of the sequence. For C3 A9 it is 2, the lead keeps
    // its low 5 bits, 3, and 3 << 6 | 0x29 gives U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that broke the sequence is left in the text, to be read as the start of the
        // next character.
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return U'?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

float WidthOf(std::u32string_view characters, Font& font, float fontSize) {
    float ems = 0;
    for (const char32_t character : characters) ems += font.Advance(character);
    return ems * fontSize;
}

/// Moves the last word of a full line to a new one.
void Wrap(std::vector<TextLayout::Line>& lines, Font& font, float fontSize) {
    TextLayout::Line& full = lines.back();
    TextLayout::Line next;
    // Without a space the new line starts empty, and the caller's next character goes there, which
    // breaks the long word.
    if (const size_t space = full.characters.rfind(U' '); space != std::u32string::npos) {
        next.characters = full.characters.substr(space + 1);
        next.width = WidthOf(next.characters, font, fontSize);
        full.characters.resize(space);
        full.width = WidthOf(full.characters, font, fontSize);
    }
    lines.push_back(std::move(next));
}

TextLayout BreakLines(const TextLayout::Request& request, float fontSize) {
    Font& font = Font::Get(request.weight);
    const float maxWidth = request.wrap ? request.limit.x + kTolerance : std::numeric_limits<float>::infinity();
    TextLayout layout{.lines = {{}}, .fontSize = fontSize};
    std::vector<TextLayout::Line>& lines = layout.lines;

    for (std::string_view rest = request.text; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        if (character == U'\n') lines.emplace_back();
        if (character < U' ') continue;

        const float advance = font.Advance(character) * fontSize;
        const bool overflows = !lines.back().characters.empty() && lines.back().width + advance > maxWidth;
        // A space may hang over the edge: the next character then wraps, and `Wrap` drops the
        // space.
        if (overflows && character != U' ') Wrap(lines, font, fontSize);
        lines.back().characters += character;
        lines.back().width += advance;
    }

    layout.size.x = std::ranges::max(lines, {}, &TextLayout::Line::width).width;
    layout.size.y = (static_cast<float>(lines.size() - 1) * request.lineSpacing + 1) * fontSize;
    return layout;
}

bool Fits(const TextLayout& layout, Vec2 limit) {
    return layout.size.x <= limit.x + kTolerance && layout.size.y <= limit.y + kTolerance;
}

} // namespace

TextLayout TextLayout::Make(const Request& request) {
    TextLayout layout = BreakLines(request, request.fontSize);
    // The floor is tested before the step, so the last size can lie a little under it: 40 goes to
    // 38, 36.1 and at the last to about 9.5, fitting or not.
    while (request.shrink && !Fits(layout, request.limit) && layout.fontSize > request.fontSize * kSmallestShrink) {
        layout = BreakLines(request, layout.fontSize * kShrinkStep);
    }
    return layout;
}

} // namespace Engine
