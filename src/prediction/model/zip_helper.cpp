/*
 * Reads single members out of a zip archive held wholly in memory. ReadSource copies the file or
 * stream into a string, Open lets libzip read from that string, and ReadBytesFromEntry unpacks one
 * member; ReadLinesFromEntry splits the same bytes into lines. Both the archive and the unpacked
 * member pass through ReadAll, which enforces the size limit.
 */
#include "prediction/model/zip_helper.h"

#include <zip.h>

#include <array>
#include <fstream>
#include <memory>

#include <fmt/core.h>

#include "prediction/error.h"

namespace KestrunML::ZipHelper {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Member = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Calls `read(buffer, size)` until it gives no more. The sizes that an archive claims for itself are never trusted.
template <class Read>
std::string ReadAll(std::string_view what, Read read) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (const size_t count = read(buffer.data(), buffer.size())) {
        bytes.append(buffer.data(), count);
        // Checked after every block, so at most one buffer more than the limit is ever held.
        // Exactly kMaxBytes still passes.
        if (bytes.size() > kMaxBytes) throw Error(fmt::format("{} is larger than {} bytes", what, kMaxBytes));
    }
    return bytes;
}

std::string ReadStream(std::istream& stream) {
    // An earlier read to the end left the fail bit set, with which seekg would do nothing.
    stream.clear();
    stream.seekg(0);
    // The last, short read sets the fail bit too, so gcount tells the end: 5000 bytes arrive as
    // 4096, 904 and 0.
    return ReadAll("The zip file",
                   [&stream](char* to, size_t size) { return stream.read(to, static_cast<long>(size)).gcount(); });
}

std::string ReadSource(const ZipSource& source) {
    if (const auto* path = std::get_if<std::filesystem::path>(&source)) {
        std::ifstream file(*path, std::ios::binary);
        if (!file) throw Error(fmt::format("Cannot open {}", path->string()));
        return ReadStream(file);
    }
    std::istream* stream = std::get<std::istream*>(source);
    if (!stream) throw Error("aZipFilePathOrStream must be either a string or a Stream");
    return ReadStream(*stream);
}

/// `bytes` must outlive the archive.
Archive Open(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> cleanUp(&error, zip_error_fini);
    // The 0 tells libzip not to free the bytes, which stay the caller's.
    zip_source_t* buffer = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    Archive archive(buffer ? zip_open_from_source(buffer, ZIP_RDONLY, &error) : nullptr, zip_discard);
    if (archive) return archive;
    // An opened archive owns its source, but after a failed open it is still ours to free. Null is
    // allowed here.
    zip_source_free(buffer);
    throw Error(fmt::format("Cannot read the zip file: {}", zip_error_strerror(&error)));
}

} // namespace

std::string ReadBytesFromEntry(const ZipSource& source, const std::string& name) {
    const std::string bytes = ReadSource(source);
    const Archive archive = Open(bytes);
    const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), 0);
    if (index < 0) throw Error("Entry " + name + " not found in the zip file.");

    // Declared after the archive, and the archive after its bytes, so that they are destroyed in
    // the reverse order.
    const Member member(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    if (!member) throw Error(fmt::format("Cannot open entry {}: {}", name, zip_strerror(archive.get())));
    return ReadAll("Entry " + name, [&](char* to, size_t size) {
        const zip_int64_t count = zip_fread(member.get(), to, size);
        // A negative count must not get back to ReadAll, where it would turn into a huge unsigned
        // size.
        if (count < 0) throw Error(fmt::format("Cannot read entry {}: {}", name, zip_file_strerror(member.get())));
        return count;
    });
}

std::vector<std::string> ReadLinesFromEntry(const ZipSource& source, const std::string& name) {
    const std::string bytes = ReadBytesFromEntry(source, name);
    std::string_view text = bytes;
    // The mark would otherwise become part of the first line, and a table's header would not
    // match.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<std::string> lines;
    while (!text.empty()) {
        // "a\r\n\r\nb" gives "a", "" and "b". A line end at the very end adds no empty line, so
        // "a\n" gives just "a".
        text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of("\r\n"))).size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

} // namespace KestrunML::ZipHelper
