#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// Which side of its rectangle a label sets to that of its text.
enum class Resize { None, Width, Height };

constexpr std::string_view EnumNames(Resize) {
    return "None Width Height";
}

/// Text in a rectangle.
class Label : public Graphic {
public:
    static void Describe(Table<Label> table);

    const std::string& Text() const { return text; }
    /// UTF-8. Setting the same text again costs nothing.
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);

    /// The lines as they are shown now.
    const TextLayout& Layout();

    void Arrange() override;
    void Paint(Painter& painter, const UiContext& context) override;

private:
    /// Paints every glyph in one colour, `swell` ems thicker and `drop` ems lower.
    void PaintGlyphs(Painter& painter, const UiContext& context, Color tint, float swell, float drop);

    std::string text;
    FontWeight weight = FontWeight::Bold;
    float fontSize = 56;
    float lineSpacing = 1.2f;
    Anchors align; ///< The point of the rectangle that the text keeps to.
    bool wrap = false;
    bool shrink = true; ///< Lowers the font size until the text fits.
    Resize resize = Resize::None;
    float maxWidth = kInfinity; ///< For `Resize::Width`; a row that holds the label limits it too.
    float outline = 0;          ///< Ems, up to 0.16.
    float shadow = 0;           ///< Ems by which a copy of the outline hangs below.
    Color outlineColor = kBlack;
    /// ASCII characters to prepare for later screens, one in each painted frame: a new glyph takes milliseconds.
    std::string preload;

    float _widthInRow = kInfinity;
    TextLayout::Request _request;
    TextLayout _layout;
};

} // namespace Engine
