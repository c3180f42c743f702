/*
 * Checks the local services by using them and reading back what they leave on disk. Scenario texts
 * must be refused with a message that names the fault, while journals must rotate, shorten and
 * escape what they are given. Most tests share a fixture that points `Device` at a temporary
 * folder, so that a `Journal` or `SystemPreferences` writes under `folder` and `ReadJournal` finds
 * the records there. The last test runs the `drive` program instead and judges its output and exit
 * status.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/scenario.h"
#include "platform/services/local/system_preferences.h"
#include "platform/services/nimbo_library.h"
#include "support/child_process.h"
#include "support/journal.h"
#include "support/listeners.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace Platform::Services {
namespace {

using testing::HasSubstr;
using namespace Testing;

class LocalServices : public testing::Test {
protected:
    // `data` is already built when this body runs, so the services get their folder before a test
    // touches them.
    LocalServices() { Device::SetDataFolder(data.Path()); }

    TempFolder data;
    // Must stay below `data`, from which it is initialised. Nothing creates it here: a test either
    // lets the first write do so or puts something of its own in its place.
    std::filesystem::path folder = data.Path() / "services";
};

TEST(Scenario, NamesWhatIsWrong) {
    // Well-formed JSON, 100,000 levels deep. The answer must still be the plain complaint about
    // the type, so a check that recursed once per level could run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Each second text is only a part of the expected message. The number 1e999 follows the JSON
    // grammar but is too large for a double, so it counts as unreadable.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not valid JSON"},
        {R"({"delays": {"firebase": 1e999}})", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"network": "no"})", R"("network" must be true or false)"},
        {R"({"netwrok": false})", R"("netwrok" is not a known setting)"},
        {R"({"remote_config": ["a"]})", R"("remote_config" must be an object)"},
        {R"({"remote_config": {"a": )" + deep + "}}", R"("remote_config.a" must be text)"},
        {R"({"delays": {"firebase": -1}})", R"("delays.firebase" must be a number of seconds)"},
        {R"({"delays": {"firebaes": 1}})", R"("delays.firebaes" is not a request)"},
        {R"({"failures": {"remote_config": "Slow"}})", "must be one of: Throttled, "},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Scenario::Parse(test.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(test.second)));
    }
}

TEST_F(LocalServices, AJournalRotatesAtItsSizeAlsoAcrossRuns) {
    Journal::Fields padding;
    // Grows to two fifths of the rotation size, so two events fit in a file (4/5) and a third does
    // not (6/5). The names are numbered to keep the fields distinct.
    while (padding.size() * Journal::kTextBytes < Journal::kRotationBytes * 2 / 5) {
        padding.emplace_back(std::to_string(padding.size()), std::string(Journal::kTextBytes, 'x'));
    }
    // A new `Journal` for each event stands for a new run, so the size has to come from the file.
    // Events a and b fill one file, c and d the next, and e begins a third.
    for (const char* event : {"a", "b", "c", "d", "e"}) Journal("test").Event(event, padding);

    EXPECT_EQ(ReadJournal("test").size(), 1);
    EXPECT_EQ(ReadJournal("test", "e").size(), 1);
    // The rotated file holds c and d against e alone. Exactly double needs lines of equal length,
    // hence the one-letter event names.
    EXPECT_EQ(std::filesystem::file_size(folder / "test.jsonl.1"),
              2 * std::filesystem::file_size(folder / "test.jsonl"));
    // One current and one rotated file: the file with a and b has been replaced, so the journal's
    // use of the disk stays bounded.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

/// Whether `cut` is the start of `whole`, in at most a journal's length of text, followed by how much is left out.
testing::AssertionResult IsCutFrom(const std::string& cut, const std::string& whole) {
    const std::size_t marker = cut.rfind("...[");
    const std::string kept = cut.substr(0, marker);
    // The limit covers the marker too, and at least half of it must be real text. With 400 of 1000
    // bytes kept, the end must read "...[600 more bytes]".
    if (marker == std::string::npos || cut.size() > Journal::kTextBytes || kept.size() < Journal::kTextBytes / 2 ||
        !whole.starts_with(kept) || !cut.ends_with(fmt::format("...[{} more bytes]", whole.size() - kept.size()))) {
        return testing::AssertionFailure() << cut.substr(0, 20) << "..." << cut.substr(Journal::kTextBytes / 2);
    }
    return testing::AssertionSuccess();
}

TEST_F(LocalServices, AJournalLineStaysShortWhateverItCarries) {
    const std::string huge(1 << 20, 'g');
    // In UTF-8 each é takes two bytes, so a cut at a fixed byte can fall inside one. Half a
    // character would not read back as a prefix of the original.
    std::string accents;
    while (accents.size() <= Journal::kTextBytes) accents += "é";
    INimboLibrary& nimbo = *NimboLibrary();
    nimbo.SetAbProperties("main", "FBS", R"({"assist": ")" + huge + R"("})");
    nimbo.LogEvent("main", "first", R"({"level": 3, "note": ")" + accents + R"("})", false);
    nimbo.LogEvent("main", "second", "not json " + huge, false);
    // Both the key and the nested value are huge, as either of them could make the line long.
    Journal("test").Call("call", {{huge, Journal::Nested{R"([")" + huge + R"("])"}}});

    // Reads the raw lines, because the limit is on the bytes in the file and not on the parsed
    // values.
    std::ifstream file(folder / "nimbo.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(std::move(line));
    ASSERT_EQ(lines.size(), 3);
    for (const std::string& line : lines) EXPECT_LT(line.size(), 3 * Journal::kTextBytes);

    const auto first = ReadJournal("nimbo", "first").at(0);
    EXPECT_TRUE(IsCutFrom(first["ab_FBS"]["assist"], huge));
    EXPECT_EQ(first["properties"]["level"], 3);
    EXPECT_TRUE(IsCutFrom(first["properties"]["note"], accents));
    // The properties set once through `SetAbProperties` go with every later event, shortened in
    // the same way.
    EXPECT_EQ(ReadJournal("nimbo", "second").at(0)["ab_FBS"], first["ab_FBS"]);
    EXPECT_TRUE(IsCutFrom(ReadJournal("nimbo", "second").at(0)["properties"], "not json " + huge));
    const auto call = ReadJournal("test").at(0)["properties"];
    ASSERT_EQ(call.size(), 1);
    EXPECT_TRUE(IsCutFrom(call.begin().key(), huge));
    EXPECT_TRUE(IsCutFrom(call.begin().value().at(0), huge));
}

TEST_F(LocalServices, AJournalKeepsAValueThatShouldBeJsonButIsNotAsText) {
    // `Nested` text that parses becomes part of the record's structure; text that does not is kept
    // as a plain string, so the event is not lost.
    Journal("test").Event("e", {{"good", Journal::Nested{R"({"a": 1})"}}, {"bad", Journal::Nested{"{not json"}}});
    const auto calls = ReadJournal("test", "e");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["properties"]["good"]["a"], 1);
    EXPECT_EQ(calls[0]["properties"]["bad"], "{not json");
}

TEST_F(LocalServices, AJournalThatCannotBeWrittenWarnsOnceAndRecovers) {
    int warnings = 0;
    Testing::Listeners listeners;
    listeners.Hear(Engine::Log::Written(), [&warnings](auto, auto) { ++warnings; });
    // A plain file under the folder's name keeps the journal from creating or opening anything
    // below it.
    std::ofstream(folder) << "a file in the folder's place";
    Journal journal("test");
    journal.Call("lost");
    journal.Call("lost");
    EXPECT_EQ(warnings, 1);

    // The same `Journal` object must find its way back once the obstacle is gone. The two lost
    // calls are not written later: the next event is the first record.
    std::filesystem::remove(folder);
    // The line break and the quote must be escaped, since one record takes one line. The byte 0xff
    // is not valid UTF-8 and comes back as the replacement character.
    journal.Event("line\nbreak \"\xff", {});
    EXPECT_EQ(ReadJournal("test").at(0)["event"], "line\nbreak \"\ufffd");
}

TEST_F(LocalServices, SystemPreferencesReplaceADamagedFileAndLastAcrossRuns) {
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "preferences.json") << "[damaged";
    // Written by another process, so the values read below can only have come from the file.
    InAnotherProcess([] {
        SystemPreferences::SetString("text", "kept");
        SystemPreferences::SetInt("gone", 1);
        SystemPreferences::Remove("gone");
    });
    EXPECT_EQ(SystemPreferences::GetString("text"), "kept");
    // A text read as a number gives 0, just as a removed key does.
    EXPECT_EQ(SystemPreferences::GetInt("text"), 0);
    EXPECT_EQ(SystemPreferences::GetInt("gone"), 0);
}

TEST(LocalServicesAtStartUp, TheGameStartsWhateverStandsInPlaceOfTheirFiles) {
    const TempFolder data;
    const std::filesystem::path folder = data.Path() / "save" / "services";
    std::filesystem::create_directories(folder);
    // Opening a FIFO normally blocks until something opens its other end, so a program that opened
    // these like ordinary files would hang. `timeout` turns such a hang into a failing status.
    for (const char* name : {"../services.json", "preferences.json", "nimbo.jsonl", "appmetrica.jsonl"}) {
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0) << name;
    }
    std::ofstream(data.Path() / "script") << "pref CorvunaGDPR 1\nuntil build\nstate\n";

    const ShellResult result = RunShell(fmt::format("cd '{}' && timeout 60 {} --data-dir save < script 2> errors",
                                                    data.Path().string(), Program("drive")));
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr(R"("phase":"build")"));
    const std::string errors = (std::ostringstream() << std::ifstream(data.Path() / "errors").rdbuf()).str();
    EXPECT_THAT(errors, HasSubstr("services.json: it is not a regular file"));
}

} // namespace
} // namespace Platform::Services
