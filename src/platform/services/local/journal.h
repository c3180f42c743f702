#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Services {

/// Where a local service writes down its calls in place of sending them: `services/<name>.jsonl` in the data folder,
/// one line `{"call": ..., "event": ..., "properties": {...}}` for each. A journal that cannot be written warns once
/// and drops its lines. Any thread may write. Keys and tokens must never be given to it.
class Journal {
public:
    /// A value that is JSON already.
    struct Nested {
        std::string Json;
    };
    using Fields = std::vector<std::pair<std::string, std::variant<bool, int64_t, double, std::string, Nested>>>;

    /// A file that would outgrow this becomes `<name>.jsonl.1`, in place of the one before.
    static constexpr uintmax_t kRotationBytes = 4 << 20;
    /// A text longer than this, a value or a name, is cut to it and ends by saying how many bytes were left out, so
    /// that a line stays short whatever a service is handed.
    static constexpr std::size_t kTextBytes = 4096;
    /// The call under which every service notes an analytics event.
    static constexpr std::string_view kLogEvent = "logEvent";

    explicit Journal(std::string name) : _name(std::move(name)) {}

    /// A call that concerns no event; its arguments are the properties.
    void Call(std::string_view call, const Fields& arguments = {});
    void Event(std::string_view event, const Fields& properties);
    /// `propertiesJson` is JSON, else it is kept as text; empty stands for `{}`. `extra` follows the three usual keys.
    void Write(std::string_view call, std::string_view event, std::string_view propertiesJson,
               const Fields& extra = {});

    /// `json` with its texts cut as in a line: for values that a service keeps and adds to many lines.
    static std::string Bounded(std::string_view json);

private:
    void Append(const std::string& line);
    void Open(const std::filesystem::path& path);

    std::string _name;
    std::mutex _mutex;
    std::ofstream _file;
    uintmax_t _size = 0;
    bool _hasWarned = false;
};

} // namespace Platform::Services
