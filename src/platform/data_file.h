#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

/// Reads a file of the data folder whole. Only a regular file of at most `maxBytes` is read, so that a pipe, a device
/// or a huge file in its place can neither hold up nor flood the game. Throws `std::runtime_error` saying why, in
/// words that follow the file's name ("it is not a regular file").
std::string ReadDataFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

/// Whether `path` is absent or a regular file, so that opening it to write cannot wait for a reader.
bool IsRegularOrAbsent(const std::filesystem::path& path);

} // namespace Platform
