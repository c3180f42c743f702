/*
 * Sorts links by prefix, using string tests and one lookup among the content files.
 */
#include "platform/links.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/content_files.h"

namespace Platform::Links {

bool IsWeb(std::string_view url) {
    // As unsigned, the bytes of non-ASCII characters lie above the blank instead of being
    // negative.
    const bool hasBlankOrControl = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
    return !hasBlankOrControl && (url.starts_with("http://") || url.starts_with("https://"));
}

std::optional<std::string> BundledPage(std::string_view url) {
    constexpr std::string_view kScheme = "page:";
    if (!url.starts_with(kScheme)) return std::nullopt;

    const std::string_view name = url.substr(kScheme.size());
    // Neither a dot nor a slash passes, so "page:../x" gives nothing.
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string_view::npos) return std::nullopt;
    const std::string file = fmt::format("pages/{}.md", name);
    return Engine::ContentFiles::Exists(file) ? std::optional(file) : std::nullopt;
}

} // namespace Platform::Links
