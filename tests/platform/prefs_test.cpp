#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Testing::ChildProcess;

class PrefsTest : public testing::Test {
protected:
    ~PrefsTest() override { Prefs::Close(); }

    void Open() { Prefs::Open(_folder.Path()); }
    fs::path File(const std::string& name) const { return _folder.Path() / name; }
    std::string Contents(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(File(name)).rdbuf()).str();
    }

private:
    Testing::TempFolder _folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRuns) {
    const std::string awkward("it's \"免费\"\0; --", 19);
    Open();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2.0f);
    Prefs::SetString("digits", "12");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("deleted", 1);
    Prefs::Save();
    Prefs::DeleteKey("deleted");

    Open();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2.0f);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_EQ(Prefs::GetInt("float", 5), 5);
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");

    Prefs::DeleteAll();
    Open();
    EXPECT_FALSE(Prefs::HasKey("int"));
}

TEST_F(PrefsTest, AnUnchangedValueIsNotWritten) {
    const auto writeFrame = [] {
        Prefs::SetInt("energy", 5);
        Prefs::SetString("time", "100");
        Prefs::Save();
    };
    Open();
    writeFrame();
    const std::string log = Contents("prefs.db-wal");
    writeFrame();
    EXPECT_EQ(Contents("prefs.db-wal"), log);
}

TEST_F(PrefsTest, AKillNeverPartsAPurchaseFromItsPrice) {
    constexpr int kPrice = 3;
    int bought = 0;
    for (int round = 0; round < 200 && (round < 20 || bought == 0); ++round) {
        ChildProcess game([&] {
            for (Open();; Prefs::Save()) {
                Prefs::SetInt("bought", Prefs::GetInt("bought") + 1);
                Prefs::SetString("padding", std::string(9000 + Prefs::GetInt("bought") % 2, 'x'));
                Prefs::SetInt("spent", Prefs::GetInt("spent") + kPrice);
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        game.Stop(SIGKILL);

        Open();
        ASSERT_GE(Prefs::GetInt("bought"), bought);
        bought = Prefs::GetInt("bought");
        ASSERT_EQ(Prefs::GetInt("spent"), bought * kPrice);
        Prefs::Close();
    }
    EXPECT_GT(bought, 0);
}

TEST_F(PrefsTest, UnreadableFilesAreSetAsideUntouched) {
    const std::string garbage(5000, '?');
    std::ofstream(File("prefs.db")) << garbage;
    Open();
    for (int i = 0; i < 1000; ++i) Prefs::SetInt(std::to_string(i), i);
    Prefs::Close();

    fs::resize_file(File("prefs.db"), fs::file_size(File("prefs.db")) / 2);
    const std::string truncated = Contents("prefs.db");
    Open();
    EXPECT_FALSE(Prefs::HasKey("0"));
    EXPECT_EQ(Contents("prefs.db.unreadable-1"), garbage);
    EXPECT_EQ(Contents("prefs.db.unreadable-2"), truncated);

    Prefs::SetInt("fresh", 1);
    Open();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(PrefsTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    Open();
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{fs::file_size(File("prefs.db-wal")), roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    const int errorsBefore = Engine::Log::ErrorCount();

    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("money", 50);
    const bool saved = Prefs::Save() || Prefs::Save();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Engine::Log::ErrorCount(), errorsBefore + 1);
    EXPECT_EQ(Prefs::GetInt("money"), 50);

    EXPECT_TRUE(Prefs::Save());
    Open();
    EXPECT_EQ(Prefs::GetInt("money"), 50);
}

} // namespace
} // namespace Platform
