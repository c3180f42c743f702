/*
 * Runs the `drive` program on scripts and checks its replies, one JSON object a line. `Drive`
 * writes the script, feeds it to the program and parses the output into `replies`, which the tests
 * then read by position. The save stays in the fixture's folder, so later runs in a test continue
 * from earlier ones.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace Testing {
namespace {

using nlohmann::json;

class DriveTest : public testing::Test {
protected:
    /// Runs `drive` in the test's folder, and keeps its replies.
    int Drive(const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the shell reads it.
        std::ofstream(File("script")) << script;
        const ShellResult result =
            RunShell("cd '" + _folder.Path().string() + "' && " + Program("drive") + " --data-dir save < script");
        replies.clear();
        // Throws on a line that is not JSON, so stray output fails the test.
        for (const std::string_view line : Engine::Split(result.output, '\n')) replies.push_back(json::parse(line));
        return result.status;
    }
    std::filesystem::path File(const std::string& name) const { return _folder.Path() / name; }

    std::vector<json> replies;

private:
    TempFolder _folder;
};

TEST_F(DriveTest, AnswersEveryCommandOfAScriptOnTheSaveThatAnEarlierOneLeft) {
    ASSERT_EQ(Drive("pref CorvunaGDPR 1\n"), 0);
    ASSERT_EQ(Drive("# A comment.\n\nstate\nuntil build\nstats\nwait 0.5\nstats\nstate\nscreen\nshot \"a b.png\"\n"),
              0);
    // The comment and the empty line get no reply; the eight commands get one each, in order.
    ASSERT_EQ(replies.size(), 8u);
    EXPECT_EQ(replies[0]["phase"], "loading");
    // Half a second at 60 frames a second, counted from the `stats` before it.
    EXPECT_EQ(replies[4]["frames"], 30);
    EXPECT_GT(replies[4]["rss_mb"], 1);
    EXPECT_GE(replies[4]["rss_peak_mb"], replies[4]["rss_mb"]);
    EXPECT_EQ(replies[5]["phase"], "build");
    EXPECT_GT(replies[5]["money"], 0);
    EXPECT_EQ(replies[5]["errors"], 0);
    EXPECT_THAT(replies[6]["buttons"].dump(), testing::HasSubstr(R"("name":"BuyWheel")"));
    // The quotes keep the space in the file name, and the size rules out an empty picture.
    EXPECT_GT(std::filesystem::file_size(File("a b.png")), 10'000u);
}

TEST_F(DriveTest, ACommandThatFailsSaysWhyAndEndsTheRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"fly", "unknown command"},
        {"wait", "usage: wait S"},
        {"wait nan", "not a number"},
        {"wait -1", "negative"},
        {"tap Nothing", "\"Nothing\" is not on screen"},
        {"tap cell:1", "needs 2 number"},
        {"tap merge:0", "not on screen"},
        {"until ride 0.1", "the phase is loading"},
        {"shot no/such/folder.png", "no/such/folder.png"},
    };
    for (const auto& [command, reason] : cases) {
        // The `state` that follows must not run: the single reply is the failure's own, and the
        // exit status is not zero.
        EXPECT_NE(Drive(command + "\nstate\n"), 0) << command;
        ASSERT_EQ(replies.size(), 1u) << command;
        EXPECT_EQ(replies[0]["ok"], false);
        EXPECT_THAT(replies[0].value("error", ""), testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace Testing
