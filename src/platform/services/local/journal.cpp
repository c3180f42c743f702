#include "platform/services/local/journal.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const auto& plain) {
    return plain;
}

/// Text that is not JSON is kept as text, so that the line stays JSON.
Json ToJson(const Journal::Nested& nested) {
    Json parsed = Json::parse(nested.Json, nullptr, /*allow_exceptions=*/false);
    return parsed.is_discarded() ? Json(nested.Json) : parsed;
}

std::string Dump(const Journal::Fields& fields) {
    Json object = Json::object();
    for (const auto& [key, value] : fields) {
        object[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    return Dump(object);
}

} // namespace

void Journal::Call(std::string_view call, const Fields& arguments) {
    Write(call, {}, Dump(arguments));
}

void Journal::Event(std::string_view event, const Fields& properties) {
    Write(kLogEvent, event, Dump(properties));
}

void Journal::Write(std::string_view call, std::string_view event, std::string_view propertiesJson,
                    const Fields& extra) {
    const std::string ending = extra.empty() ? "}" : Dump(extra).replace(0, 1, 1, ',');
    Append(fmt::format("{{\"call\":{},\"event\":{},\"properties\":{}{}\n", Dump(Json(call)), Dump(Json(event)),
                       propertiesJson.empty() ? "{}" : propertiesJson, ending));
}

void Journal::Append(const std::string& line) {
    const std::filesystem::path folder = OutsideWorld::Folder();
    if (folder.empty()) return;

    const std::lock_guard lock(_mutex);
    const std::filesystem::path path = folder / (_name + ".jsonl");
    if (!_file.is_open()) Open(path);
    if (_size > 0 && _size + line.size() > kRotationBytes) {
        _file.close();
        std::error_code ignored; // an unmovable file just goes on growing
        std::filesystem::rename(path, folder / (_name + ".jsonl.1"), ignored);
        Open(path);
    }

    if (_file << line << std::flush) {
        _size += line.size();
        return;
    }
    _file.close();
    if (!std::exchange(_hasWarned, true)) Engine::Log::Warning("Cannot write the journal {}.", path.string());
}

void Journal::Open(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    _file.open(path, std::ios::app);
    const uintmax_t size = std::filesystem::file_size(path, error);
    _size = error ? 0 : size;
}

} // namespace Platform::Services
