/*
 * Checks how text is broken into lines and shrunk into a box, and that the font can draw
 * characters its main face lacks. Line widths are given in multiples of a measured letter, so the
 * expected breaks do not depend on the font's exact metrics.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::vector<std::u32string> LinesOf(const std::string& text, float width) {
    std::vector<std::u32string> lines;
    const TextLayout layout =
        TextLayout::Make({.text = text, .fontSize = 100, .limit = {width, kInfinity}, .wrap = true});
    for (const TextLayout::Line& line : layout.lines) lines.push_back(line.characters);
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndOnlyInsideOnesThatCannotFit) {
    using Lines = std::vector<std::u32string>;
    // Advance is relative to the font size, hence the factor of 100, the size that LinesOf uses.
    const float letter = Font::Get(FontWeight::Bold).Advance(U'o') * 100;
    // The space at a break belongs to neither line, and two line feeds in a row leave an empty
    // line between them.
    EXPECT_EQ(LinesOf("oo oo ooo\n\no", 5 * letter), (Lines{U"oo oo", U"ooo", U"", U"o"}));
    EXPECT_EQ(LinesOf("ooooooo", 3 * letter), (Lines{U"ooo", U"ooo", U"o"}));
    // A line takes at least one character even when nothing fits; otherwise breaking could never
    // move on.
    EXPECT_EQ(LinesOf("oo", 0), (Lines{U"o", U"o"}));
    // A stray byte becomes one question mark, and so does a character cut off after two of its
    // three bytes.
    EXPECT_EQ(LinesOf("é\xff免\xe5\x85", kInfinity), (Lines{U"é?免?"}));
}

TEST(TextLayout, ShrinksJustEnoughToFit) {
    const TextLayout layout =
        TextLayout::Make({.text = "123456789", .fontSize = 100, .limit = {300, 200}, .shrink = true});
    EXPECT_LE(layout.size.x, 300);
    // The lower bound rules out a layout that shrinks much further than the width of 300 asks for.
    EXPECT_GT(layout.size.x, 280);
}

TEST(Font, TakesMissingCharactersFromTheFallbackFace) {
    const Font& font = Font::Get(FontWeight::Bold);
    // Without the fallback both would be the same empty box.
    EXPECT_NE(font.Render(U'免').texels, font.Render(U'费').texels);
}

} // namespace
} // namespace Engine
