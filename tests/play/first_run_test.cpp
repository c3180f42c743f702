/*
 * Plays the game's first run through its privacy questions and checks from the services' journals
 * what has started by then. The first two tests play that run in another process and then open a
 * second Driver on the same TempFolder, so whatever the second run remembers has come through the
 * save. StartedServices reads the journals that the running game writes, and ReachGameUnasked
 * waits for the build screen of a returning player. The last test needs just one run and checks
 * that a missing network does not block the way in.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "platform/prefs.h"
#include "sdk/core/corvuna.h"
#include "support/child_process.h"
#include "support/driver.h"
#include "support/journal.h"

namespace Testing {
namespace {

using Platform::Prefs;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kConsentRequired = R"({"consent_required": true})";

/// AppsFlyer is set up early, which sends nothing, so only its start counts.
std::vector<std::string> StartedServices() {
    std::vector<std::string> started;
    for (const char* name :
         {"nimbo", "appmetrica", "firebase", "gameanalytics", "facebook", "applovin", "amazon", "audience_network"}) {
        // One journal entry of any kind counts as a start for these eight.
        if (!ReadJournal(name).empty()) started.emplace_back(name);
    }
    const auto isStart = [](const auto& line) { return line["call"] == "start"; };
    if (std::ranges::any_of(ReadJournal("appsflyer"), isStart)) started.emplace_back("appsflyer");
    return started;
}

float Bar() {
    return Engine::Scenes::Find("Bar")->Find("Fill")->Get<Engine::Image>()->FillAmount();
}

void ReachGameUnasked(Driver& game) {
    game.Until(
        [&] {
            // Checked at each poll, so a question that shows for a moment on the way to the build
            // screen is caught too.
            EXPECT_FALSE(game.Sees("AcceptButton") || game.Sees("AgreeButton"));
            // A failure also ends the wait, as there is no point in running on to the time limit.
            return game.State().phase == Phase::Build || testing::Test::HasFailure();
        },
        1.5f);
}

TEST(FirstRun, NothingStartsBeforeContinueAndTheSecondRunAsksNothing) {
    const TempFolder save;
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        game.Until("AcceptButton");
        game.Tap("TermsLink");
        game.Wait(30);
        EXPECT_EQ(game.Text("WebView/Title"), "Terms of Use");
        game.Tap("DoneButton");
        EXPECT_THAT(StartedServices(), IsEmpty());
        // With the question still open after 30 seconds, the bar must stand between 0.599 and
        // 0.621.
        EXPECT_NEAR(Bar(), 0.61f, 0.011f);

        game.Tap("AcceptButton");
        game.Until("build", 2);
        // The eight services of the loop in StartedServices, and appsflyer.
        EXPECT_EQ(StartedServices().size(), 9u);
        EXPECT_FALSE(Prefs::HasKey("CorvunaTcfGDPR"));

        game.Tap("SettingsButton");
        game.Until("PrivacyButton");
        EXPECT_FALSE(game.Sees("ConsentButton"));
        game.Tap("PrivacyButton");
        EXPECT_EQ(game.Text("WebView/Title"), "Privacy Policy");
        EXPECT_EQ(game.State().errors, 0);
    });

    Driver game({.dataFolder = save.Path()});
    ReachGameUnasked(game);
    // One entry from each process: both runs write to the journal in the same folder.
    EXPECT_EQ(ReadJournal("nimbo", "application_start").size(), 2u);
    EXPECT_EQ(game.State().errors, 0);
}

TEST(FirstRun, WhereConsentIsRequiredTheFormComesOnceAndCanBeReopenedFromTheSettings) {
    const TempFolder save;
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        game.SetServices(kConsentRequired);
        game.Until("AcceptButton");
        EXPECT_THAT(game.Text("Description"), testing::AllOf(HasSubstr("Please read"), HasSubstr("privacy choices")));
        game.Tap("AcceptButton");
        game.Until("AgreeButton");
        game.Wait(5);
        // Accepting the terms is not enough here: nothing may start until the form is answered as
        // well.
        EXPECT_THAT(StartedServices(), IsEmpty());

        game.Tap("AgreeButton");
        game.Until("build", 2);
        EXPECT_FALSE(Prefs::HasKey("IABTCF_TCString")) << "the consent strings are no part of the game's save";
    });

    Driver game({.dataFolder = save.Path()});
    ReachGameUnasked(game);
    game.Tap("SettingsButton");
    game.Until("ConsentButton");
    game.Tap("ConsentButton");
    game.Until("RefuseButton");
    game.Wait(0.5f);
    // The icon marks the answer in force, which here was given in the first run and read back from
    // the save.
    EXPECT_TRUE(game.Sees("AgreeButton/Icon") && !game.Sees("RefuseButton/Icon"));
    game.Tap("RefuseButton");
    game.Step(2);

    const auto choices = ReadJournal("nimbo", "cmp_choice");
    // An assertion, since the lines below index both entries. The first was written by the other
    // process, the second by this one, and `num` counts on from 1 to 2 across them.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0]["properties"]["num"], 1);
    EXPECT_EQ(choices[0]["properties"]["tcf_string"], "local.11111111111");
    EXPECT_EQ(choices[1]["properties"]["num"], 2);
    EXPECT_EQ(choices[1]["properties"]["tcf_string"], "local.00000000000");
    // The form came up by itself once, in the first run. Opening it from the settings adds no such
    // entry.
    EXPECT_EQ(ReadJournal("nimbo", "cmp_update_try_show").size(), 1u);
    EXPECT_EQ(game.State().errors, 0);
}

TEST(FirstRun, AnOfflinePlayerGetsIntoTheGame) {
    Driver game;
    game.SetServices(R"({"consent_required": true, "network": false})");
    game.Until("AcceptButton");
    game.Tap("AcceptButton");
    // The form's buttons are never tapped: with consent required but no network, accepting the
    // terms alone must lead to the build screen. An exception out of Until fails the test.
    EXPECT_NO_THROW(game.Until("build", 2));
}

} // namespace
} // namespace Testing
