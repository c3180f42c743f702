#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/prefs.h"

struct sqlite3;

namespace Platform {

/// The file could not be read or written.
class PrefsError : public std::runtime_error {
public:
    PrefsError(const std::string& what, std::string problem) : std::runtime_error(what), _problem(std::move(problem)) {}

    /// Why, in words for the player: "the disk is full".
    const std::string& Problem() const { return _problem; }

private:
    std::string _problem;
};

/// The SQLite file behind `Prefs`. Holds its folder against other processes for as long as it lives.
class PrefsFile {
public:
    /// Throws when the folder cannot be created or is held by another process.
    explicit PrefsFile(const std::filesystem::path& folder);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    /// Opens the file and reads all of it. A file that is not a save is set aside, and a fresh one takes its place.
    /// Throws, leaving the file as it is, when the fault lies elsewhere: the file may not be opened or written, another
    /// program holds it, the disk fails. The save may be perfectly good.
    PrefValues Load();

    /// Whether the file holds the rows of a save in another layout, or with a damaged index. `Commit` then rebuilds it
    /// from all the `values` that it is given.
    bool NeedsRebuild() const { return !_rebuild.empty(); }

    /// Stores the `changed` keys, deleting those that `values` lacks: all of them or, throwing `PrefsError`, none.
    void Commit(const PrefValues& values, const PrefKeys& changed);

private:
    enum class Sharing { WithOthers, Alone };

    PrefValues OpenAndRead(Sharing sharing);
    /// Throws `refusal` when that fails too.
    PrefValues LoadAlone(const std::string& refusal);
    void Write(const PrefValues& values, const PrefKeys& changed);
    void GrowWhileThereIsRoom();
    std::filesystem::path SetAside(std::error_code& failed);

    std::filesystem::path _path;
    int _folderLock = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::string _rebuild;       ///< The statements that take the table or view in the way out of the file.
    std::int64_t _pageSize = 0; ///< In bytes.
};

} // namespace Platform
