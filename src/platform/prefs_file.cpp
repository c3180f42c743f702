#include "platform/prefs_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), _code(sqlite3_errcode(database)) {}

    /// Whether the file itself is at fault: not a database, corrupt, of another layout, or closed to us.
    bool BlamesFile() const {
        return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT || _code == SQLITE_ERROR || _code == SQLITE_CANTOPEN;
    }

private:
    int _code;
};

int NearestInt(sqlite3_int64 value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<sqlite3_int64>(value, Limits::min(), Limits::max()));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) throw SqliteError(database);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int parameter, int value) { sqlite3_bind_int(_statement, parameter, value); }
    void Bind(int parameter, float value) { sqlite3_bind_double(_statement, parameter, value); }
    void Bind(int parameter, const std::string& text) {
        sqlite3_bind_text(_statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    /// Returns whether a row is ready. After the last row the statement can be bound and run again.
    bool Step() {
        const int status = sqlite3_step(_statement);
        if (status == SQLITE_ROW) return true;
        if (status != SQLITE_DONE) throw SqliteError(sqlite3_db_handle(_statement));
        sqlite3_reset(_statement);
        return false;
    }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return NearestInt(sqlite3_column_int64(_statement, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN(); // SQLite stores a NaN as NULL.
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* _statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteError(database);
}

void WriteChanges(sqlite3* database, const PrefValues& values, const PrefKeys& changed) {
    Statement store(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    Statement erase(database, "DELETE FROM prefs WHERE key = ?1");
    for (const std::string& key : changed) {
        const auto entry = values.find(key);
        Statement& statement = entry == values.end() ? erase : store;
        statement.Bind(1, key);
        if (entry != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, entry->second);
        statement.Step();
    }
}

/// The kernel drops the lock when the process ends, however it ends, so it can never go stale.
int LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int descriptor = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("Another copy of the game is already running on {}", folder.string()));
    }
    return descriptor;
}

} // namespace

PrefsFile::PrefsFile(const fs::path& folder)
    : _path(folder / "prefs.db"), _folderLock(LockFolder(folder)), _database(nullptr, sqlite3_close) {}

PrefsFile::~PrefsFile() {
    _database.reset();
    close(_folderLock);
}

PrefValues PrefsFile::Load() {
    try {
        return OpenAndRead();
    } catch (const SqliteError& error) {
        _database.reset();
        if (!error.BlamesFile() || !fs::exists(_path)) {
            throw std::runtime_error(fmt::format("Cannot open {}: {}", _path.string(), error.what()));
        }
        Engine::Log::Warning("{} is unreadable ({}). It is kept as {}, and the game starts fresh.", _path.string(),
                             error.what(), SetAside().filename().string());
    }
    return OpenAndRead();
}

void PrefsFile::Commit(const PrefValues& values, const PrefKeys& changed) {
    Execute(_database.get(), "BEGIN IMMEDIATE");
    try {
        WriteChanges(_database.get(), values, changed);
        Execute(_database.get(), "COMMIT");
    } catch (const SqliteError&) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr); // SQLite may have done so already.
        throw;
    }
}

PrefValues PrefsFile::OpenAndRead() {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(_path.c_str(), &database);
    _database.reset(database);
    if (status != SQLITE_OK) throw SqliteError(database);

    // Nothing is written to the file, not even on closing it, until it has been read to the end.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    PrefValues values;
    if (Statement(database, "SELECT 1 FROM sqlite_master").Step()) {
        Statement rows(database, "SELECT key, value FROM prefs");
        while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    return values;
}

fs::path PrefsFile::SetAside() {
    std::string kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = fmt::format("{}.unreadable-{}", _path.string(), number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const std::string file = _path.string() + suffix; fs::exists(file)) fs::rename(file, kept + suffix);
    }
    return kept;
}

} // namespace Platform
