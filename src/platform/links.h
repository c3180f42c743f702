#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The two kinds of link that the application opens. Every other kind is refused.
namespace Platform::Links {

/// http or https, without blanks or control characters.
bool IsWeb(std::string_view url);

/// The content file behind a link such as "page:terms_of_use"; none unless `content/pages/` has it.
std::optional<std::string> BundledPage(std::string_view url);

} // namespace Platform::Links
