#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"

namespace Engine {

/// A text broken into lines at one font size.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    /// What to lay out. Lengths are in canvas units; a limit may be infinite.
    struct Request {
        std::string text; ///< UTF-8. Malformed bytes show as a question mark.
        FontWeight weight = FontWeight::Bold;
        float fontSize = 0;
        float lineSpacing = 1; ///< Ems from one baseline to the next.
        Vec2 limit{};
        bool wrap = false;   ///< Break between words, and inside a word that is longer than a line.
        bool shrink = false; ///< Lower the font size until the text is within the limit.

        bool operator==(const Request&) const = default;
    };

    static TextLayout Make(const Request& request);

    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{};
};

} // namespace Engine
