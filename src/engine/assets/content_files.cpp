/*
 * Gives access to files by their name below the content folder, with two maps in front of the
 * disk. `overrides` holds bytes that take the place of a file, and `parsed` keeps JSON that was
 * already read. `ReadJson` asks `parsed` first and then `Read`, which asks `overrides` before the
 * disk. The maps are not tied together: changing one leaves the other as it is.
 */
#include "engine/assets/content_files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"

namespace Engine::ContentFiles {
namespace {

namespace fs = std::filesystem;

struct Cache {
    std::map<std::string, std::string, std::less<>> overrides;
    std::map<std::string, Json, std::less<>> parsed;
};

// An absolute name would replace the content folder when joined to it. A ".." part is refused even
// where the path would come back inside, as in "a/../b", but "a..b" is a plain name.
bool StaysInside(std::string_view name) {
    return !name.starts_with('/') && std::ranges::count(Split(name, '/'), "..") == 0;
}

fs::path Locate(std::string_view name) {
    return fs::path(Paths::Content()) / name;
}

} // namespace

bool Exists(std::string_view name) {
    std::error_code ignored;
    // With an error code the query answers false on failure instead of throwing.
    return Immortal<Cache>().overrides.contains(name) ||
           (StaysInside(name) && fs::is_regular_file(Locate(name), ignored));
}

std::string Read(std::string_view name) {
    const auto& overrides = Immortal<Cache>().overrides;
    if (const auto found = overrides.find(name); found != overrides.end()) return found->second;
    if (!StaysInside(name)) throw ContentError(fmt::format("{}: the name leads outside the content folder", name));
    const std::ifstream file(Locate(name), std::ios::binary);
    // Opening alone is not proof, since some platforms open a folder as a stream.
    if (!file || !Exists(name)) throw ContentError(fmt::format("{}: no such file", name));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string Read(std::string_view name, std::size_t maxBytes) {
    const auto& overrides = Immortal<Cache>().overrides;
    const auto found = overrides.find(name);
    // Measured before anything is read. `Exists` comes first because `file_size` throws for a
    // missing file; such a name falls through to `Read`, which reports it.
    if (Exists(name) && (found != overrides.end() ? found->second.size() : fs::file_size(Locate(name))) > maxBytes) {
        throw ContentError(fmt::format("{}: the file is larger than {} bytes", name, maxBytes));
    }
    return Read(name);
}

const Json& ReadJson(std::string_view name) {
    auto& parsed = Immortal<Cache>().parsed;
    if (const auto found = parsed.find(name); found != parsed.end()) return found->second;
    const std::string text = Read(name);
    try {
        // The reference stays valid while other files are added, as a `std::map` does not move its
        // entries, but it ends with `Forget`. Text that fails to parse is not stored.
        return parsed.emplace(name, ParseJson(text)).first->second;
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

void Forget(std::string_view name) {
    auto& parsed = Immortal<Cache>().parsed;
    if (const auto found = parsed.find(name); found != parsed.end()) parsed.erase(found);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    if (!StaysInside(folder)) return names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list. Overrides are not listed.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Locate(folder), ignored)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(Paths::Content()));
    }
    // Directory order is unspecified, so sorting keeps the result the same from run to run.
    std::ranges::sort(names);
    return names;
}

void Override(std::string name, std::string bytes) {
    // JSON parsed earlier under this name is still returned by `ReadJson` until `Forget` is
    // called.
    Immortal<Cache>().overrides[std::move(name)] = std::move(bytes);
}

} // namespace Engine::ContentFiles
