/*
 * Keeps a flat JSON object in memory and mirrors it to a file in the folder of `OutsideWorld`. The
 * first call of a getter or setter loads the file; later reads come from memory, and each change
 * rewrites the whole file. With no folder, values last as long as the process.
 */
#include "platform/services/local/system_preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/data_file.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "preferences.json";

/// The services keep a few short values here.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return {};
    try {
        return ReadDataFile(path, kMaxFileBytes);
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("{}: {}. The services start without their preferences.", path.string(), error.what());
        return {};
    }
}

Json Load() {
    if (OutsideWorld::Folder().empty()) return Json::object();
    // Drops whatever lies deeper than the top-level values: {"a":1,"b":{"c":2}} loads without "c".
    // Empty or malformed text parses to a non-object, so it ends as an empty object.
    const auto flatOnly = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    Json values = Json::parse(ReadFile(OutsideWorld::Folder() / kFileName), flatOnly, /*allow_exceptions=*/false);
    return values.is_object() ? std::move(values) : Json::object();
}

Json& Values() {
    // Loaded once, so a folder that is set after the first use is not read.
    static Json values = Load();
    return values;
}

/// Through a draft, so that a kill leaves the old file or the new one.
void Save() {
    const std::filesystem::path folder = OutsideWorld::Folder();
    if (folder.empty()) return;

    const std::filesystem::path draft = (folder / kFileName).concat(".new");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream file;
    // If the draft's path is taken by something else, the stream stays closed, the write fails,
    // and the old file is kept.
    if (IsRegularOrAbsent(draft)) file.open(draft);
    // `replace` substitutes invalid UTF-8, where the default would throw. The flush brings write
    // errors out before the rename.
    file << Values().dump(2, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    if (file) std::filesystem::rename(draft, folder / kFileName, error);
    if (!file || error) Engine::Log::Warning("Cannot write {}.", (folder / kFileName).string());
}

} // namespace

std::string SystemPreferences::GetString(const std::string& key) {
    const Json value = Values().value(key, Json());
    return value.is_string() ? value.get<std::string>() : std::string();
}

int SystemPreferences::GetInt(const std::string& key) {
    const Json value = Values().value(key, Json());
    return value.is_number_integer() ? value.get<int>() : 0;
}

void SystemPreferences::SetString(const std::string& key, std::string_view value) {
    Values()[key] = value;
    Save();
}

void SystemPreferences::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    Save();
}

void SystemPreferences::Remove(const std::string& key) {
    if (Values().erase(key) > 0) Save();
}

} // namespace Platform::Services
