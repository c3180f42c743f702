/*
 * Makes file writes fail through a resource limit of the process and checks that a notice follows
 * the player from the map to building, riding and a reloaded scene. Once the limit is lifted, the
 * notice must first say that saving works again and then disappear.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/prefs.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"

namespace Testing {
namespace {

using Platform::Prefs;
using testing::HasSubstr;

/// While it lives, every write of this process to a file fails, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // Has to come before the limit: by default this signal kills the process on a write past
        // the limit, but when it is ignored the write just returns an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_roomy);
        // Only the soft limit drops to zero. A lowered hard limit could not be raised again
        // without privileges, and the destructor would fail to restore it.
        const rlimit full{0, _roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_roomy); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _roomy{};
};

constexpr const char* kNotice = "SaveNotice/Notice/Label";

TEST(SaveNotice, ThePlayerIsToldOverEveryScreenWhileProgressCannotBeSaved) {
    Driver game;
    Prefs::SetInt("CorvunaGDPR", 1);
    Prefs::SetInt("MaxLevel0", 1);
    game.Until("map");
    game.Wait(2);
    EXPECT_FALSE(game.Sees(kNotice));

    // An optional, so that room can be given back in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    const auto expectNotice = [&](const char* where) {
        SCOPED_TRACE(where);
        // An empty problem would make the last check below pass with any text, since every string
        // contains the empty one.
        ASSERT_FALSE(Prefs::SaveProblem().empty());
        EXPECT_THAT(game.Text(kNotice), HasSubstr("Your progress can't be saved"));
        EXPECT_THAT(game.Text(kNotice), HasSubstr(Prefs::SaveProblem()));
    };
    game.Wait(2);
    expectNotice("map");
    ReachBuildScreen(game);
    expectNotice("build");
    Mechanic(game).BuildStarter();
    game.Tap("StartButton");
    game.Until("ride");
    game.Wait(1);
    expectNotice("ride");
    game.Tap("RestartButton");
    game.Until("build");
    game.Wait(1);
    expectNotice("build, after the scene was loaded again");

    full.reset();
    game.Wait(2);
    EXPECT_TRUE(Prefs::SaveProblem().empty());
    EXPECT_EQ(game.Text(kNotice), "Your progress is being saved again");
    game.Wait(5);
    EXPECT_FALSE(game.Sees(kNotice));
    EXPECT_EQ(game.State().phase, Phase::Build);
}

} // namespace
} // namespace Testing
