#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The pieces of `text` between separators, empty ones left out. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A designer's text with every "{0}" and "{1}" replaced; other braces are plain characters.
std::string FillIn(std::string_view format, std::string_view first, std::string_view second = {});

/// `format` with "hh", "mm" and "ss" replaced by those parts of a span, two digits each. A negative span counts as 0.
std::string FormatSpan(std::string_view format, std::int64_t seconds);

/// These count the characters of UTF-8 text, not its bytes.
std::size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// Nothing unless all of `text` is a finite decimal number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

inline std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

} // namespace Engine
