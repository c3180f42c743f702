#include "engine/core/text.h"

#include <algorithm>

namespace Engine {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string FillIn(std::string_view format, std::string_view value) {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text(format);
    for (auto at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + value.size())) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

} // namespace Engine
