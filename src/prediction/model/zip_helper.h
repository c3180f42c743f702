#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace KestrunML {

/// A zip archive: a file, or a seekable stream, which is read from its start and left open.
using ZipSource = std::variant<std::filesystem::path, std::istream*>;

/// Each call opens the archive anew, and throws `Error` for whatever it cannot read.
namespace ZipHelper {

/// The most that an archive, or one member once unpacked, may hold.
inline constexpr size_t kMaxBytes = size_t{16} << 20;

std::string ReadBytesFromEntry(const ZipSource& source, const std::string& name);
/// A line ends at a line feed, a carriage return or both. Empty lines count.
std::vector<std::string> ReadLinesFromEntry(const ZipSource& source, const std::string& name);

} // namespace ZipHelper
} // namespace KestrunML
