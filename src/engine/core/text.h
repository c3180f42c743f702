#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The pieces of `text` between separators, empty ones left out. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A designer's text with every "{0}" replaced by `value`; other braces are plain characters.
std::string FillIn(std::string_view format, std::string_view value);

} // namespace Engine
