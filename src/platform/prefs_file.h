#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Platform {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

/// The SQLite file behind `Prefs`. Holds its folder against other processes for as long as it lives.
class PrefsFile {
public:
    /// Throws when the folder cannot be created or is held by another process.
    explicit PrefsFile(const std::filesystem::path& folder);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    /// Opens the file and reads all of it. A damaged file is renamed, and a fresh one takes its place. Throws when
    /// the fault lies elsewhere (a full disk, say), since the save may be perfectly good.
    PrefValues Load();

    /// Stores the `changed` keys, deleting those that `values` lacks: all of them or, throwing, none.
    void Commit(const PrefValues& values, const PrefKeys& changed);

private:
    PrefValues OpenAndRead();
    std::filesystem::path SetAside();

    std::filesystem::path _path;
    int _folderLock = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace Platform
