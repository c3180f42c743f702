#include "platform/prefs_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/core/log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLayout = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
/// The write-ahead log is folded into the file once it holds this many pages, and cut back to that size when it
/// starts over, so that it never takes more than about 256 KiB of the disk.
constexpr int kLogPages = 64;

/// Who is at fault when the file cannot be read or written.
enum class Fault {
    File,   ///< Not a save: not SQLite, damaged, or of another layout.
    Access, ///< The game may not read or write it, or the disk is read-only.
    InUse,  ///< Another program holds a lock on it.
    Full,   ///< The disk.
    Disk,   ///< Any other failure of the disk.
    Memory,
    Other,
};

Fault FaultOfSystem(int error, Fault otherwise) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return Fault::Full;
        case EACCES:
        case EPERM:
        case EROFS: return Fault::Access;
        case EISDIR: return Fault::File;
        default: return otherwise;
    }
}

/// SQLite keeps the system's error of the last failure to open or to move data, and only of that: 0 for others.
int SystemErrorOf(sqlite3* database) {
    const int code = sqlite3_extended_errcode(database) & 0xff;
    return code == SQLITE_CANTOPEN || code == SQLITE_IOERR ? sqlite3_system_errno(database) : 0;
}

std::string Describe(sqlite3* database) {
    const int error = SystemErrorOf(database);
    if (error == 0) return sqlite3_errmsg(database);
    return fmt::format("{}: {}", sqlite3_errmsg(database), std::strerror(error));
}

Fault FaultOf(int code, int systemError) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_SCHEMA:
        case SQLITE_RANGE:
        case SQLITE_FORMAT: return Fault::File;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return Fault::Access;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Fault::InUse;
        case SQLITE_FULL: return Fault::Full;
        case SQLITE_NOMEM: return Fault::Memory;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR: return FaultOfSystem(systemError, Fault::Disk);
        default: return Fault::Other;
    }
}

/// Words for the player, to follow "Your progress can't be saved: ".
std::string ProblemOf(Fault fault) {
    switch (fault) {
        case Fault::File: return "the save file is damaged";
        case Fault::Access: return "the game is not allowed to write its save file";
        case Fault::InUse: return "another program is using the save file";
        case Fault::Full: return "the disk is full";
        case Fault::Disk: return "the disk reports an error";
        case Fault::Memory: return "the computer is out of memory";
        case Fault::Other: break;
    }
    return "the save file can't be written";
}

class SqliteError : public PrefsError {
public:
    explicit SqliteError(sqlite3* database)
        : SqliteError(FaultOf(sqlite3_extended_errcode(database), SystemErrorOf(database)), Describe(database)) {}
    SqliteError(Fault fault, const std::string& what) : PrefsError(what, ProblemOf(fault)), _fault(fault) {}

    Fault Blames() const { return _fault; }

private:
    Fault _fault;
};

bool Allows(const fs::path& path, int access) {
    return faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) == 0;
}

/// Why this user may not use the file, or the files that SQLite keeps beside it; empty when the system sees no reason.
std::string Forbidden(const fs::path& file) {
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0) {
        return "the disk it is on is read-only";
    }
    std::error_code unknown;
    if (fs::exists(file, unknown) && !Allows(file, R_OK)) return "this user may not open it";
    if (fs::exists(file, unknown) && !Allows(file, W_OK)) return "this user may not write to it";
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path beside = file.string() + suffix;
        if (fs::exists(beside, unknown) && !Allows(beside, R_OK | W_OK)) {
            return fmt::format("this user may not write to {} beside it", beside.filename().string());
        }
    }
    if (!Allows(file.parent_path(), W_OK | X_OK)) return "this user may not write to its folder";
    return {};
}

std::string Refusal(const fs::path& file, const SqliteError& error) {
    std::string why = error.Blames() == Fault::InUse ? "another program is using it" : Forbidden(file);
    if (why.empty()) why = error.Blames() == Fault::Access ? "it may not be written" : error.Problem();
    return fmt::format("The save {} cannot be used: {} ({}). It is left as it was.", file.string(), why, error.what());
}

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

/// The number that a pragma such as "PRAGMA page_size" answers; 0 when it answers nothing.
std::int64_t PragmaNumber(sqlite3* database, const char* pragma) {
    Statement answer(database, pragma);
    return answer.Step() ? std::stoll(answer.Text(0)) : 0;
}

bool Compiles(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const bool compiles = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return compiles;
}

/// What `prefs` is: "table", "view" or "" for nothing.
std::string KindOfPrefs(sqlite3* database) {
    Statement kind(database, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE");
    return kind.Step() ? kind.Text(0) : std::string();
}

/// The newest row of each key wins, in a table that lacks its primary key. Where the rows have no order, a key
/// found twice makes the file no save.
PrefValues ReadRows(sqlite3* database, const std::string& kind) {
    PrefValues values;
    if (kind == "table" && Compiles(database, "SELECT rowid FROM prefs")) {
        Statement rows(database, "SELECT key, value FROM prefs ORDER BY rowid");
        while (rows.Step()) values.insert_or_assign(rows.Text(0), rows.Value(1));
        return values;
    }
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.Step()) {
        if (!values.emplace(rows.Text(0), rows.Value(1)).second) {
            throw SqliteError(Fault::File, fmt::format("\"{}\" is stored twice, in no order", rows.Text(0)));
        }
    }
    return values;
}

/// Empty when `prefs` is the table that this file makes, with nothing on it that could refuse or change a write, and
/// undamaged. Otherwise the statements that take it out of the way, and with it all that is on it.
std::string ObstacleOf(sqlite3* database, const std::string& kind) {
    if (kind == "table") {
        Statement check(database, "PRAGMA quick_check(prefs)");
        // Dropping a table walks all its pages, and fails on a damaged one; unlinked, they are never read again.
        if (!check.Step() || check.Text(0) != "ok" || check.Step()) {
            return "PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE tbl_name = 'prefs' COLLATE NOCASE;"
                   "PRAGMA writable_schema = RESET";
        }
    }
    Statement layout(database,
                     "SELECT group_concat(sql, '; ') FROM sqlite_master WHERE tbl_name = 'prefs' COLLATE NOCASE");
    if (layout.Step() && layout.Text(0) == kLayout) return {};
    return fmt::format("DROP {} prefs", kind == "view" ? "VIEW" : "TABLE");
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

void WriteAll(sqlite3* database, const PrefValues& values) {
    PrefKeys keys;
    for (const auto& [key, value] : values) keys.insert(keys.end(), key);
    WriteChanges(database, values, keys);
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
        return OpenAndRead(Sharing::WithOthers);
    } catch (const SqliteError& error) {
        _database.reset();
        if (error.Blames() == Fault::Full || error.Blames() == Fault::Disk) return LoadAlone(Refusal(_path, error));
        if (error.Blames() != Fault::File || !fs::exists(_path)) throw std::runtime_error(Refusal(_path, error));
        std::error_code failed;
        const fs::path kept = SetAside(failed);
        if (failed) {
            throw std::runtime_error(fmt::format("The save {} is not a save ({}), and it cannot be set aside: {}.",
                                                 _path.string(), error.what(), failed.message()));
        }
        Engine::Log::Warning("{} is not a save ({}). It is kept as {}, and the game starts fresh.", _path.string(),
                             error.what(), kept.filename().string());
    }
    return OpenAndRead(Sharing::WithOthers);
}

/// On a disk too full for the index that lets other programs read the file alongside the game, the game keeps the file
/// to itself: it can read it, and play on while its commits fail.
PrefValues PrefsFile::LoadAlone(const std::string& refusal) {
    try {
        return OpenAndRead(Sharing::Alone);
    } catch (const SqliteError&) {
        _database.reset();
        throw std::runtime_error(refusal);
    }
}

void PrefsFile::Commit(const PrefValues& values, const PrefKeys& changed) {
    try {
        Write(values, changed);
    } catch (const SqliteError&) {
        // Most often the disk is full: folding the log into the file, and cutting it back, makes room.
        sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        Write(values, changed);
    }
    GrowWhileThereIsRoom();
}

/// The log can only be folded into a file that has room for all its pages. Once the disk is full, growing the file
/// fails, and the log can never be cut back; so the file is grown as soon as the log holds a page beyond its end.
void PrefsFile::GrowWhileThereIsRoom() {
    const std::int64_t pages = PragmaNumber(_database.get(), "PRAGMA page_count");
    std::error_code unknown;
    const auto size = fs::file_size(_path, unknown);
    if (unknown || pages * _pageSize <= static_cast<std::int64_t>(size)) return;
    sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void PrefsFile::Write(const PrefValues& values, const PrefKeys& changed) {
    sqlite3* database = _database.get();
    Execute(database, "BEGIN IMMEDIATE");
    try {
        if (_rebuild.empty()) {
            WriteChanges(database, values, changed);
        } else {
            Execute(database, _rebuild.c_str());
            Execute(database, kLayout);
            WriteAll(database, values);
        }
        Execute(database, "COMMIT");
    } catch (const SqliteError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr); // SQLite may have done so already.
        throw;
    }
    if (_rebuild.empty()) return;
    _rebuild.clear();
    // Gives back the pages of what was in the way, damaged ones included, when the disk has room for a copy.
    sqlite3_exec(database, "VACUUM", nullptr, nullptr, nullptr);
}

PrefValues PrefsFile::OpenAndRead(Sharing sharing) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(_path.c_str(), &database);
    _database.reset(database);
    if (status != SQLITE_OK) throw SqliteError(database);
    if (sqlite3_db_readonly(database, "main") == 1) throw SqliteError(Fault::Access, "open for reading only");
    // Before the first read, so that the log's index is kept in memory and not in a file.
    if (sharing == Sharing::Alone) Execute(database, "PRAGMA locking_mode = EXCLUSIVE");

    // Nothing is written to the file, not even on closing it, until it has been read to the end.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    PrefValues values;
    _rebuild.clear();
    if (Statement(database, "SELECT 1 FROM sqlite_master").Step()) {
        const std::string kind = KindOfPrefs(database);
        values = ReadRows(database, kind);
        _rebuild = ObstacleOf(database, kind);
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    _pageSize = PragmaNumber(database, "PRAGMA page_size");
    Execute(database,
            fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {};"
                        "PRAGMA journal_size_limit = {};"
                        "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); COMMIT",
                        kLogPages, kLogPages * _pageSize)
                .c_str());
    GrowWhileThereIsRoom();
    if (!_rebuild.empty()) {
        Engine::Log::Warning("{} holds a save in another layout, or with a damaged index: it is rebuilt from its rows.",
                             _path.string());
    }
    return values;
}

fs::path PrefsFile::SetAside(std::error_code& failed) {
    std::string kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = fmt::format("{}.unreadable-{}", _path.string(), number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const std::string file = _path.string() + suffix; fs::exists(file)) fs::rename(file, kept + suffix, failed);
        if (failed) break;
    }
    return kept;
}

} // namespace Platform
