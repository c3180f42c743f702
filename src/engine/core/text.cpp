/*
 * Splits, fills in and measures text held as bytes. Filling in goes through `Replaced`, one mark
 * at a time; measuring counts the bytes that begin a UTF-8 character.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace Engine {
namespace {

std::string Replaced(std::string text, std::string_view mark, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the mark is not
    // replaced again.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

bool StartsCharacter(unsigned char byte) {
    return (byte & 0b1100'0000) != 0b1000'0000;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // With no separator left, `find` gives `npos` and the piece runs to the end of the text;
        // `start` then passes the size and the loop stops.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string FillIn(std::string_view format, std::string_view first, std::string_view second) {
    return Replaced(Replaced(std::string(format), "{1}", second), "{0}", first);
}

std::string FormatSpan(std::string_view format, std::int64_t seconds) {
    const std::chrono::hh_mm_ss span(std::chrono::seconds(std::max<std::int64_t>(seconds, 0)));
    // Hours do not wrap into days: 90061 seconds as "hh:mm:ss" give "25:01:01".
    std::string text = Replaced(std::string(format), "hh", fmt::format("{:02}", span.hours().count()));
    text = Replaced(std::move(text), "mm", fmt::format("{:02}", span.minutes().count()));
    return Replaced(std::move(text), "ss", fmt::format("{:02}", span.seconds().count()));
}

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t end = 0; end < text.size(); ++end) {
        // Cuts before the first character past `count`: with characters starting at bytes 0, 1 and
        // 3, a count of 2 keeps 3 bytes.
        if (StartsCharacter(text[end]) && count-- == 0) return text.substr(0, end);
    }
    return text;
}

} // namespace Engine
