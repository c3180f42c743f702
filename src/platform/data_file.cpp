/*
 * Reads a whole file into memory under a size limit, and tells whether a path can be opened for
 * writing without a wait. Kind and size are checked on the open descriptor, not on the path, so
 * the answers hold for the very file that is then read. Each refusal is an exception, and
 * unwinding closes the descriptor.
 */
#include "platform/data_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Platform {
namespace {

/// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

// Reads `errno`, so no other system call may come between the failure and this one.
[[noreturn]] void FailWithErrno(std::string_view doing) {
    Fail(fmt::format("it cannot be {}: {}", doing, std::generic_category().message(errno)));
}

[[noreturn]] void FailTooLarge(std::uintmax_t maxBytes) {
    Fail(fmt::format("it is larger than {} bytes", maxBytes));
}

} // namespace

std::string ReadDataFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe waits until something writes to it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) FailWithErrno("opened");
    struct stat facts {};
    if (fstat(file.Get(), &facts) != 0) FailWithErrno("examined");
    if (!S_ISREG(facts.st_mode)) Fail("it is not a regular file");
    if (static_cast<std::uintmax_t>(facts.st_size) > maxBytes) FailTooLarge(maxBytes);

    // The size is checked again as the bytes come, in case the file grows meanwhile.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(facts.st_size));
    for (char chunk[1 << 16];;) {
        const ssize_t got = read(file.Get(), chunk, sizeof chunk);
        // A signal arrived before any byte did, so nothing is lost by reading again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) FailWithErrno("read");
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        // Checked after the append, so the string can pass the limit by at most one chunk of 65536
        // bytes.
        if (bytes.size() > maxBytes) FailTooLarge(maxBytes);
    }
    return bytes;
}

// Links are followed. A path that cannot be examined has neither of the two types, so the answer
// is false and nothing is thrown.
bool IsRegularOrAbsent(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return status.type() == std::filesystem::file_type::not_found ||
           status.type() == std::filesystem::file_type::regular;
}

} // namespace Platform
