#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/reader.h"

/// The files under `content/`, by their relative paths. No name leads outside that folder.
namespace Engine::ContentFiles {

bool Exists(std::string_view name);
/// Throws `ContentError` when the file is missing.
std::string Read(std::string_view name);
/// The same, and refuses a file of more than `maxBytes` without reading it.
std::string Read(std::string_view name, std::size_t maxBytes);
/// Parsed once and kept. Throws `ContentError` when the file is missing or malformed.
const Json& ReadJson(std::string_view name);
/// Lets go of the parsed copy of `name`; what `ReadJson` gave for it must not be used again.
void Forget(std::string_view name);
/// Every file below `folder` ("" for all), sorted.
std::vector<std::string> List(std::string_view folder);

/// Makes `name` read as `bytes` in this process, whatever is on disk. Call it before the file is first used.
void Override(std::string name, std::string bytes);

} // namespace Engine::ContentFiles
