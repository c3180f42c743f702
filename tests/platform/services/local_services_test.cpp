#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/scenario.h"
#include "platform/services/local/system_preferences.h"
#include "support/child_process.h"
#include "support/journal.h"
#include "support/temp_folder.h"

namespace Platform::Services {
namespace {

using testing::HasSubstr;
using namespace Testing;

class LocalServices : public testing::Test {
protected:
    LocalServices() { Device::SetDataFolder(data.Path()); }

    TempFolder data;
    std::filesystem::path folder = data.Path() / "services";
};

TEST(Scenario, NamesWhatIsWrong) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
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
    const std::string padding(Journal::kRotationBytes * 2 / 5, 'x');
    for (const char* event : {"a", "b", "c", "d", "e"}) Journal("test").Event(event, {{"padding", padding}});

    EXPECT_EQ(ReadJournal("test").size(), 1);
    EXPECT_EQ(ReadJournal("test", "e").size(), 1);
    EXPECT_NEAR(std::filesystem::file_size(folder / "test.jsonl.1"), 2 * padding.size(), 200);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST_F(LocalServices, AJournalKeepsAValueThatShouldBeJsonButIsNotAsText) {
    Journal("test").Event("e", {{"good", Journal::Nested{R"({"a": 1})"}}, {"bad", Journal::Nested{"{not json"}}});
    const auto calls = ReadJournal("test", "e");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["properties"]["good"]["a"], 1);
    EXPECT_EQ(calls[0]["properties"]["bad"], "{not json");
}

TEST_F(LocalServices, AJournalThatCannotBeWrittenWarnsOnceAndRecovers) {
    int warnings = 0;
    Engine::Log::Written().SubscribeUnowned([&warnings](auto, auto) { ++warnings; });
    std::ofstream(folder) << "a file in the folder's place";
    Journal journal("test");
    journal.Call("lost");
    journal.Call("lost");
    EXPECT_EQ(warnings, 1);

    std::filesystem::remove(folder);
    journal.Event("line\nbreak \"\xff", {});
    EXPECT_EQ(ReadJournal("test").at(0)["event"], "line\nbreak \"\ufffd");
}

TEST_F(LocalServices, SystemPreferencesReplaceADamagedFileAndLastAcrossRuns) {
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "preferences.json") << "[damaged";
    InAnotherProcess([] {
        SystemPreferences::SetString("text", "kept");
        SystemPreferences::SetInt("gone", 1);
        SystemPreferences::Remove("gone");
    });
    EXPECT_EQ(SystemPreferences::GetString("text"), "kept");
    EXPECT_EQ(SystemPreferences::GetInt("text"), 0);
    EXPECT_EQ(SystemPreferences::GetInt("gone"), 0);
}

} // namespace
} // namespace Platform::Services
