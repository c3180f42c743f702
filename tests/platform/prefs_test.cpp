/*
 * Exercises the Prefs store on SQLite files named prefs.db in temporary folders. The usual path is
 * to open, set values, save or close, and open again, so that what is read next has been through
 * the file. The store is static state, so the fixture closes it after each test, while its folder
 * and disk still exist. Whatever needs a kill or another user runs in a child process, since
 * neither can be undone in this one. Foreign layouts and damage are made behind the store's back,
 * with SQLite itself or plain file writes.
 */
#include "platform/prefs.h"

#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "platform/prefs_file.h"
#include "platform/small_disk.h"
#include "support/child_process.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Testing::ChildProcess;

// The three overloads let a visitor over PrefValue reach the setter that matches the type it
// holds.
void StoreAs(std::string_view key, int value) {
    Prefs::SetInt(key, value);
}
void StoreAs(std::string_view key, float value) {
    Prefs::SetFloat(key, value);
}
void StoreAs(std::string_view key, const std::string& value) {
    Prefs::SetString(key, value);
}

class PrefsTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the store lets go of its file while the
    // folder and the small disk are still there.
    ~PrefsTest() override { Prefs::Close(); }

    // A second call within a test stands for the next run of the game. It may come without a
    // Close, and changes not yet saved must survive it.
    void Open() { Prefs::Open(_folder.Path()); }
    fs::path File(const std::string& name) const { return _folder.Path() / name; }
    // Gives the raw bytes; a missing file reads as an empty string, just like an empty one.
    std::string Contents(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(File(name)).rdbuf()).str();
    }

    /// Lays the file that `Open` opens next on a small disk.
    Testing::SmallDisk& Disk() { return _disk ? *_disk : _disk.emplace(); }

private:
    Testing::TempFolder _folder;
    std::optional<Testing::SmallDisk> _disk; ///< Outlives the file.
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRuns) {
    // The explicit length carries the string past its inner NUL, where a C string would stop. In
    // UTF-8 the literal has 18 bytes, so 19 takes in its closing NUL too. The quotes and the
    // dashes would break any SQL that was pasted together from keys and values.
    const std::string awkward("it's \"免费\"\0; --", 19);
    Open();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2.0f);
    Prefs::SetString("digits", "12");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("deleted", 1);
    Prefs::Save();
    // Deleted after the last Save, so the next Open has to write this out by itself.
    Prefs::DeleteKey("deleted");

    Open();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2.0f);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    // Numbers are not turned into text: the caller's default comes back.
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");

    Prefs::DeleteAll();
    Open();
    EXPECT_FALSE(Prefs::HasKey("int"));
}

/// A number stored as another type, by an older build or by hand, still reads as that number.
TEST_F(PrefsTest, ANumberOfAnotherTypeReadsAsItselfWhenItConvertsExactly) {
    // Passed as the default, so getting it back means that the stored value did not convert.
    constexpr int kAbsent = -99;
    const auto store = [](const PrefValue& value) {
        std::visit([](const auto& held) { StoreAs("number", held); }, value);
    };
    // A conversion counts only if nothing is lost. 2.5 has no int. 16777217 is 2^24 + 1, which a
    // float cannot hold, as its neighbours there are 16777216 and 16777218. 3e9 is beyond the
    // largest int, 2147483647. Text has to be a number from its first character to its last, so a
    // leading space or a trailing word rules it out, as does a value too large for a float.
    const struct {
        PrefValue stored;
        int asInt;
        float asFloat;
    } cases[] = {
        {10.0f, 10, 10.0f},
        {-3.0f, -3, -3.0f},
        {"855", 855, 855.0f},
        {"10.0", 10, 10.0f},
        {"2.5", kAbsent, 2.5f},
        {2.5f, kAbsent, 2.5f},
        {3, 3, 3.0f},
        {16777217, 16777217, kAbsent},
        {3e9f, kAbsent, 3e9f},
        {std::numeric_limits<float>::infinity(), kAbsent, std::numeric_limits<float>::infinity()},
        {"855 coins", kAbsent, kAbsent},
        {" 855", kAbsent, kAbsent},
        {"", kAbsent, kAbsent},
        {"1e999", kAbsent, kAbsent},
    };
    for (const auto& [stored, asInt, asFloat] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        store(stored);
        EXPECT_EQ(Prefs::GetInt("number", kAbsent), asInt);
        EXPECT_EQ(Prefs::GetFloat("number", kAbsent), asFloat);
    }
    // The way back is closed: text may read as a number, but a number does not read as text.
    Prefs::SetInt("number", 3);
    EXPECT_EQ(Prefs::GetString("number", "none"), "none");
}

TEST_F(PrefsTest, AnUnchangedValueIsNotWritten) {
    const auto writeFrame = [] {
        Prefs::SetInt("energy", 5);
        Prefs::SetString("time", "100");
        Prefs::Save();
    };
    // The store stays open across both frames, because SQLite removes the log when its last
    // connection closes, and there would be nothing to compare.
    Open();
    writeFrame();
    const std::string log = Contents("prefs.db-wal");
    writeFrame();
    // Each commit that changes a page adds to or rewrites the log, so equal bytes mean that the
    // second frame wrote nothing.
    EXPECT_EQ(Contents("prefs.db-wal"), log);
}

TEST_F(PrefsTest, AKillNeverPartsAPurchaseFromItsPrice) {
    constexpr int kPrice = 3;
    int bought = 0;
    // At least 20 rounds run, and more follow, up to 200, only while no purchase has yet reached
    // the file. A slow machine thus gets longer runs instead of a test that proves nothing.
    for (int round = 0; round < 200 && (round < 20 || bought == 0); ++round) {
        ChildProcess game([&] {
            // Save runs after the body, so each one covers a whole purchase: the count, the
            // padding and the price.
            for (Open();; Prefs::Save()) {
                Prefs::SetInt("bought", Prefs::GetInt("bought") + 1);
                // The length alternates between 9000 and 9001, so the value differs each time and
                // is written. At that size it fills more than one page of SQLite's default 4096
                // bytes, which gives a kill the chance to land in the middle of a write.
                Prefs::SetString("padding", std::string(9000 + Prefs::GetInt("bought") % 2, 'x'));
                Prefs::SetInt("spent", Prefs::GetInt("spent") + kPrice);
            }
        });
        // Moves the kill along by 1.7 ms a round: at once in round 0, after 32.3 ms in round 19.
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        game.Stop(SIGKILL);

        Open();
        // A later kill must not take back purchases that an earlier round found in the file.
        ASSERT_GE(Prefs::GetInt("bought"), bought);
        bought = Prefs::GetInt("bought");
        // With 7 bought, 21 must be spent; any other sum means that half a purchase was kept.
        ASSERT_EQ(Prefs::GetInt("spent"), bought * kPrice);
        // A SQLite connection must not be carried across a fork, so the store is closed before the
        // next child starts.
        Prefs::Close();
    }
    EXPECT_GT(bought, 0);
}

TEST_F(PrefsTest, UnreadableFilesAreSetAsideUntouched) {
    const std::string garbage(5000, '?');
    std::ofstream(File("prefs.db")) << garbage;
    Open();
    // Enough rows to spread over many pages, so that cutting the file in half really loses some.
    for (int i = 0; i < 1000; ++i) Prefs::SetInt(std::to_string(i), i);
    // Closing moves the log's contents into prefs.db; otherwise the cut below could miss the rows.
    Prefs::Close();

    fs::resize_file(File("prefs.db"), fs::file_size(File("prefs.db")) / 2);
    const std::string truncated = Contents("prefs.db");
    Open();
    EXPECT_FALSE(Prefs::HasKey("0"));
    // The numbers count up, so the second file set aside does not replace the first, and both keep
    // their exact bytes.
    EXPECT_EQ(Contents("prefs.db.unreadable-1"), garbage);
    EXPECT_EQ(Contents("prefs.db.unreadable-2"), truncated);

    Prefs::SetInt("fresh", 1);
    Open();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

/// Mostly the game writes the same keys over and over, so that its file soon stops growing while its log grows on.
/// The file grows while there is room, since the log cannot be cut back into a file that has no room for its pages.
TEST_F(PrefsTest, ANearlyFullDiskTakesEveryFrame) {
    // With 40 KiB free, 300 frames of at least 3000 bytes come to 900000 bytes, so saving can go
    // on only if the log's space is used again. The last entry adds a new key per frame, which
    // makes the file itself grow.
    const struct {
        std::int64_t room;
        int frames;
        bool newKeys;
    } disks[] = {{1 << 20, 300, false}, {40 << 10, 300, false}, {40 << 10, 100, true}};
    Testing::SmallDisk& disk = Disk();
    int frame = 0;
    for (const auto& [room, frames, newKeys] : disks) {
        SCOPED_TRACE(fmt::format("{} bytes free{}", room, newKeys ? ", new keys" : ""));
        Open();
        disk.SetRoom(room);
        // The frame number runs on from disk to disk (0 to 299, 300 to 599, 600 to 699), so no
        // frame repeats a value that is already stored.
        for (const int last = frame + frames; frame < last; ++frame) {
            Prefs::SetInt(newKeys ? fmt::format("frame {}", frame) : "frame", frame);
            Prefs::SetString("padding", std::string(3000 + frame % 2, 'x'));
            ASSERT_TRUE(Prefs::Save()) << "frame " << frame << ": " << Prefs::SaveProblem();
        }
        Prefs::Close();
    }
    Open();
    // Frame is 700 by now, and "frame 699" exists because the last disk used new keys.
    EXPECT_EQ(Prefs::GetInt(fmt::format("frame {}", frame - 1)), frame - 1);
}

TEST_F(PrefsTest, AFullDiskIsNamedOnceAndTriedUntilItHasRoomAgain) {
    Testing::SmallDisk& disk = Disk();
    Open();
    // The count is taken as a difference, so errors logged earlier do not matter. Three failed
    // saves may add only one.
    const int errorsBefore = Testing::LoggedErrors();
    disk.Fill();
    for (int frame = 0; frame < 3; ++frame) {
        Prefs::SetInt("frame", frame);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_EQ(Prefs::SaveProblem(), "the disk is full");
    }
    EXPECT_EQ(Testing::LoggedErrors(), errorsBefore + 1);
    // Reads see the newest value even though no save has taken it yet.
    EXPECT_EQ(Prefs::GetInt("frame"), 2);

    disk.SetRoom(Testing::SmallDisk::kRoomy);
    // Nothing was set since the last failure, so this save has to write what the failed ones left
    // over.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::SaveProblem(), "");
    Open();
    EXPECT_EQ(Prefs::GetInt("frame"), 2);
}

/// The game starts on a disk too full even for the index that lets other programs read the save alongside it.
TEST_F(PrefsTest, ADiskFullAtLaunchLetsTheGamePlayOnAndSaveOnceThereIsRoom) {
    Testing::SmallDisk& disk = Disk();
    Open();
    Prefs::SetInt("money", 855);
    // Closes the first run completely, so the next Open has to set up its side files on the full
    // disk.
    Prefs::Close();

    disk.Fill();
    Open();
    EXPECT_EQ(Prefs::GetInt("money"), 855);
    Prefs::SetInt("money", 900);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_NE(Prefs::SaveProblem(), "");
    disk.SetRoom(Testing::SmallDisk::kRoomy);
    EXPECT_TRUE(Prefs::Save());
    Open();
    EXPECT_EQ(Prefs::GetInt("money"), 900);
}

/// Root may open any file, so the game plays as another user here.
void BecomeNobody() {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    // The group goes first: once the user has changed, the process no longer has the right to
    // change its group. There is no way back from either step, so this belongs in a child process.
    ASSERT_EQ(setgid(nobody->pw_gid), 0);
    ASSERT_EQ(setuid(nobody->pw_uid), 0);
}

/// Runs SQL on the file as another program would.
std::string Sql(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    char* error = nullptr;
    // Runs all the statements in turn and stops at the first that fails. The error stays null if
    // none does, so an empty result means success.
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(database);
    return message;
}

/// The first column of the first row, as text.
std::string FirstValue(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    const auto* text = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
    // The text belongs to the statement and is gone once that is finalized, so it is copied first.
    // No row, a NULL and SQL that fails all give an empty string.
    std::string value = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

TEST_F(PrefsTest, ASaveTheGameMayNotUseIsLeftAsItIsAndNamedInTheRefusal) {
    Open();
    Prefs::SetInt("money", 855);
    Prefs::Close();
    // File("") is the folder itself. It is opened to everyone so that each case below is refused
    // for its own cause and not for the folder's.
    fs::permissions(File(""), fs::perms::all);
    // The returned function runs later, from the table of cases, so it has to hold its own copy of
    // the mode.
    const auto setMode = [&](fs::perms mode) { return [=, this] { fs::permissions(File("prefs.db"), mode); }; };
    // Keeps the second connection open after the function that makes it returns, until the reset
    // that follows the child's run.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> holder(nullptr, sqlite3_close);
    const auto hold = [&] {
        sqlite3* database = nullptr;
        sqlite3_open(File("prefs.db").c_str(), &database);
        holder.reset(database);
        sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    };
    // As after one run with more rights: a log beside the save that this user may not write.
    const auto foreignLog = [&] {
        setMode(fs::perms::all)();
        std::ofstream(File("prefs.db-wal"));
    };
    // Others may enter and list the folder, and write to the save, but cannot create the log that
    // SQLite needs beside it.
    const auto closedFolder = [&] {
        setMode(fs::perms::all)();
        fs::permissions(File(""), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                      fs::perms::group_read | fs::perms::others_read);
    };
    const struct {
        std::function<void()> deny;
        std::function<void()> become;
        std::string cause;
    } cases[] = {
        {setMode(fs::perms::owner_read | fs::perms::owner_write), BecomeNobody, "may not open it"},
        {setMode(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read), BecomeNobody,
         "may not write to it"},
        {foreignLog, BecomeNobody, "may not write to prefs.db-wal"},
        {closedFolder, BecomeNobody, "may not write to its folder"},
        {hold, [] {}, "another program is using it"},
    };
    for (const auto& [deny, become, cause] : cases) {
        SCOPED_TRACE(cause);
        deny();
        const std::string before = Contents("prefs.db");
        EXPECT_TRUE(Testing::ChildProcess([&] {
                        become();
                        EXPECT_THAT([&] { Open(); },
                                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                        testing::HasSubstr(File("prefs.db").string()), testing::HasSubstr(cause))));
                    }).Wait());
        // Compared inside EXPECT_TRUE, so a failure does not print the binary file.
        EXPECT_TRUE(Contents("prefs.db") == before) << "the save was changed";
        // A save that may not be used is not an unreadable one, so it must not be moved out of the
        // way.
        EXPECT_FALSE(fs::exists(File("prefs.db.unreadable-1")));
        // From here each case is undone, lock first, then rights and side files; a log left behind
        // would make the next case fail for the wrong cause.
        holder.reset();
        fs::permissions(File(""), fs::perms::all);
        fs::permissions(File("prefs.db"), fs::perms::owner_read | fs::perms::owner_write);
        for (const char* beside : {"prefs.db-wal", "prefs.db-shm"}) fs::remove(File(beside));
    }
    Open();
    EXPECT_EQ(Prefs::GetInt("money"), 855);

    // Nor is a save made where this user may not make one.
    const Testing::TempFolder closed;
    fs::permissions(closed.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                       fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(Testing::ChildProcess([&] {
                    BecomeNobody();
                    EXPECT_THAT([&] { Prefs::Open(closed.Path()); },
                                testing::ThrowsMessage<std::runtime_error>(
                                    testing::HasSubstr("this user may not write to its folder")));
                }).Wait());
}

TEST_F(PrefsTest, AForeignLayoutIsRebuiltFromItsNewestRowsOrElseSetAside) {
    // The layout that every case must end up with, compared word for word below.
    constexpr const char* kOurs = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
    constexpr const char* kRows = "VALUES('level', 2), ('money', 855)";
    // Where a key occurs twice, the row inserted last counts, so level is 2 and not 1. A view has
    // no row order to go by: it is kept if its keys are unique and set aside if one repeats.
    // Without a value column there is nothing to keep.
    const struct {
        std::string layout;
        bool kept;
    } cases[] = {
        {fmt::format("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('level', 1), ('money', 5); "
                     "INSERT INTO prefs {}",
                     kRows),
         true},
        {fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(typeof(value) = 'integer'));"
                     "INSERT INTO prefs {}",
                     kRows),
         true},
        {fmt::format("{}; INSERT INTO prefs {}; CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, "
                     "'no'); END",
                     kOurs, kRows),
         true},
        {fmt::format("{}; INSERT INTO prefs {}; CREATE UNIQUE INDEX once ON prefs(value)", kOurs, kRows), true},
        {fmt::format("CREATE TABLE other(k, v); INSERT INTO other {}; CREATE VIEW prefs AS SELECT k AS key, v AS "
                     "value FROM other",
                     kRows),
         true},
        {fmt::format("CREATE TABLE other(k, v); INSERT INTO other VALUES('level', 1); INSERT INTO other {}; "
                     "CREATE VIEW prefs AS SELECT k AS key, v AS value FROM other",
                     kRows),
         false},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY); INSERT INTO prefs VALUES('level')", false},
    };
    for (const auto& [layout, kept] : cases) {
        SCOPED_TRACE(layout);
        const Testing::TempFolder folder;
        const fs::path file = folder.Path() / "prefs.db";
        ASSERT_EQ(Sql(file, layout), "");
        Prefs::Open(folder.Path());
        EXPECT_EQ(Prefs::GetInt("level"), kept ? 2 : 0);
        EXPECT_EQ(Prefs::GetInt("money"), kept ? 855 : 0);
        // Exactly one of the two holds: the rows were kept, or the old file was set aside.
        EXPECT_NE(fs::exists(folder.Path() / "prefs.db.unreadable-1"), kept);

        // These writes would hit the old trigger, and the fraction the old integer check, so they
        // pass only if the rebuild dropped both.
        Prefs::SetInt("level", 3);
        Prefs::SetFloat("money", 0.5f);
        EXPECT_TRUE(Prefs::Save());
        Prefs::Open(folder.Path());
        EXPECT_EQ(Prefs::GetInt("level"), 3);
        EXPECT_EQ(Prefs::GetFloat("money"), 0.5f);
        Prefs::Close();
        // Lists every object tied to the table, so a leftover trigger, index or view would show.
        // The primary key's automatic index has no SQL, and group_concat skips it.
        EXPECT_EQ(FirstValue(file, "SELECT group_concat(sql, '; ') FROM sqlite_master WHERE tbl_name = 'prefs'"),
                  kOurs);
    }
}

TEST_F(PrefsTest, ASaveWithADamagedIndexIsRebuiltFromItsRows) {
    constexpr int kKeys = 200;
    constexpr int kPageHeader = 8;
    const struct {
        const char* damage;
        int offset; ///< Into the index's first page.
        std::string bytes;
    } cases[] = {
        {"cells overwritten", kPageHeader, std::string(512, '\xff')},
        {"page zeroed", 0, std::string(4096, '\0')},
        {"a child page beyond the end", 0, std::string("\x02\0\0\0\0\0\0\0\x7f\xff\xff\xff", 12)},
    };
    for (const auto& [damage, offset, bytes] : cases) {
        SCOPED_TRACE(damage);
        const Testing::TempFolder folder;
        const fs::path file = folder.Path() / "prefs.db";
        Prefs::Open(folder.Path());
        for (int i = 0; i < kKeys; ++i) Prefs::SetInt(fmt::format("key {}", i), i);
        // The pages must be in prefs.db itself, not in the log, before their bytes can be
        // overwritten there.
        Prefs::Close();
        // The table's one index is the automatic one of its primary key. It holds only keys, so
        // the rows stay whole whatever happens to it.
        const int page = std::stoi(FirstValue(file, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
        const int pageSize = std::stoi(FirstValue(file, "PRAGMA page_size"));
        // SQLite counts pages from 1: page 3 of 4096 bytes starts at 8192, and an offset of 8
        // gives 8200. Opening for both reading and writing changes the bytes in place without
        // emptying the file, and the temporary stream is flushed and closed at the end of this
        // statement, before the store opens the file.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(static_cast<std::streamoff>(page - 1) * pageSize + offset)
            << bytes;

        Prefs::Open(folder.Path());
        EXPECT_EQ(Prefs::GetInt("key 199"), 199);
        // Replacing an existing key relies on the index to find it, so this fails or adds a second
        // row if the damage is still there.
        Prefs::SetInt("key 0", -1);
        EXPECT_TRUE(Prefs::Save()) << Prefs::SaveProblem();
        Prefs::Open(folder.Path());
        EXPECT_EQ(Prefs::GetInt("key 0"), -1);
        EXPECT_EQ(Prefs::GetInt("key 199"), 199);
        Prefs::Close();
        EXPECT_EQ(FirstValue(file, "PRAGMA quick_check"), "ok");
    }
}

} // namespace
} // namespace Platform
