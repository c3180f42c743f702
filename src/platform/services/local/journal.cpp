#include "platform/services/local/journal.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/data_file.h"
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

/// A text that is not JSON is kept as text, so that the line stays JSON.
Json Parse(std::string_view json) {
    Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    return parsed.is_discarded() ? Json(json) : parsed;
}

Json ToJson(const Journal::Nested& nested) {
    return Parse(nested.Json);
}

/// Keeps the start of a text longer than `Journal::kTextBytes`, whole characters only, and says how much is left out,
/// in `Journal::kTextBytes` at most, so that a text once cut stays as it is.
std::string Cut(const std::string& text) {
    constexpr std::size_t kMarkerBytes = 40; // "...[N more bytes]" for any N
    if (text.size() <= Journal::kTextBytes) return text;
    std::size_t kept = Journal::kTextBytes - kMarkerBytes;
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
    return fmt::format("{}...[{} more bytes]", std::string_view(text).substr(0, kept), text.size() - kept);
}

/// Cuts every text in `json`, names included.
void CutTexts(Json& json) {
    if (json.is_string()) {
        json = Cut(json.get_ref<const std::string&>());
        return;
    }
    if (json.is_array()) {
        for (Json& item : json) CutTexts(item);
        return;
    }
    if (!json.is_object()) return;
    Json cut = Json::object();
    for (auto& [key, value] : json.items()) {
        CutTexts(value);
        cut[Cut(key)] = std::move(value);
    }
    json = std::move(cut);
}

Json ToJson(const Journal::Fields& fields) {
    Json object = Json::object();
    for (const auto& [key, value] : fields) {
        object[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    return object;
}

/// One line of a journal, its texts cut.
std::string Line(std::string_view call, std::string_view event, Json properties, const Journal::Fields& extra) {
    Json line = {{"call", call}, {"event", event}, {"properties", std::move(properties)}};
    Json extras = ToJson(extra);
    for (auto& [key, value] : extras.items()) line[key] = std::move(value);
    CutTexts(line);
    return Dump(line) + '\n';
}

} // namespace

std::string Journal::Bounded(std::string_view json) {
    Json parsed = Parse(json);
    CutTexts(parsed);
    return Dump(parsed);
}

void Journal::Call(std::string_view call, const Fields& arguments) {
    Append(Line(call, {}, ToJson(arguments), {}));
}

void Journal::Event(std::string_view event, const Fields& properties) {
    Append(Line(kLogEvent, event, ToJson(properties), {}));
}

void Journal::Write(std::string_view call, std::string_view event, std::string_view propertiesJson,
                    const Fields& extra) {
    Append(Line(call, event, propertiesJson.empty() ? Json::object() : Parse(propertiesJson), extra));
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
    if (!IsRegularOrAbsent(path)) return; // Anything else could hold the game up; its lines are dropped.
    _file.open(path, std::ios::app);
    const uintmax_t size = std::filesystem::file_size(path, error);
    _size = error ? 0 : size;
}

} // namespace Platform::Services
