/*
 * Operates the debug widget and its panel as a tester would, by tapping and dragging named
 * elements, and reads the results from labels, preferences and the scene. Most tests open one tab
 * through a common helper and then work on that page. Those about saved state use a temporary
 * folder that outlives a run.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/prefs.h"
#include "sdk/ads/ads_run.h"
#include "sdk/debug/corvuna_debug.h"
#include "support/child_process.h"

namespace CorvunaSDK {
namespace {

using namespace Engine;
using Platform::Device;
using Platform::Prefs;
using Testing::AdsRun;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Testing::SdkRun;

// The build must be marked as debug before frames are stepped, because the widget is absent
// otherwise. When the SDK is already initialized the wait is over at once, so the helper can also
// reopen a closed panel.
void OpenPage(Testing::Driver& run, std::string_view tab) {
    Device::SetDebugBuild(true);
    run.Until(Corvuna::IsInitialized);
    run.Tap("DebugWidget");
    run.Tap(tab);
}

TEST(DebugTools, AreAbsentFromAReleaseBuild) {
    SdkRun run;
    Device::SetDebugBuild(false);
    run.Step();
    EXPECT_FALSE(Scenes::Find("DebugWidget", Inactive::Include));
    EXPECT_FALSE(run.Resolve<CorvunaDebug>());
}

TEST(DebugTools, TheWidgetStaysWhereItWasDraggedAndADragOpensNothing) {
    const Testing::TempFolder save;
    // The drag happens in a process of its own, so the position can reach the second run only
    // through the save folder and not through memory.
    Testing::InAnotherProcess([&] {
        SdkRun run(save.Path());
        Device::SetDebugBuild(true);
        run.Drag("DebugWidget", "at:400,100");
        EXPECT_FALSE(run.Sees("ClosePanel"));
    });
    SdkRun run(save.Path());
    Device::SetDebugBuild(true);
    run.Step();
    run.Tap("at:400,100");
    // The button exists only if the tap before it hit the widget, which proves that the widget is
    // back at 400,100.
    run.Tap("ClosePanel");
    EXPECT_FALSE(Scenes::Find("DebugPanel"));
}

TEST(DebugTools, TheLogKeepsItsNewest5000WholeCharacters) {
    SdkRun run;
    OpenPage(run, "LogTab");
    // Removes the lines of the start-up, so the character count below is exact.
    run.Tap("CleanLog");
    EXPECT_EQ(CorvunaDebug::LOG(), "");

    std::string wide;
    for (int i = 0; i < 5000; ++i) wide += "免";
    Log::Info("{}", wide);
    Log::Info("new");
    run.Step();
    // The newest line comes first. "new" and the line break take 4 of the 5000 characters, which
    // leaves 4996 of the wide ones at 3 bytes each in UTF-8. A limit counted in bytes would cut
    // far earlier and could split a character.
    EXPECT_EQ(run.Text("Console"), "new\n" + wide.substr(0, std::size_t{4996} * 3));
}

TEST(DebugTools, TheSettingsPageMasksKeysAndStepsThroughTheLogLevels) {
    SdkRun run;
    // Switched off before the first frame, so that the page is expected to leave out its
    // Crashlytics entry.
    run.Settings().AnalyticsSettings().SetFirebaseEnabled(false);
    OpenPage(run, "SettingsTab");

    Testing::Lines texts;
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) texts.push_back(label->Text());
    EXPECT_THAT(texts, Not(Contains(HasSubstr("PLACEHOLDER"))));
    EXPECT_THAT(texts, testing::IsSupersetOf({"*********************-key", "EU1", "placeholder-game",
                                              "placeholder-rewarded", "Audience Network"}));
    EXPECT_THAT(texts, Not(Contains("Crashlytics")));

    // Four taps go once round the levels and end at Info, which is then also the stored override.
    for (const char* level : {"Warning", "Error", "None", "Info"}) {
        run.Tap("NextLogLevel");
        EXPECT_EQ(run.Text("LogLevelText/Value"), level);
    }
    EXPECT_EQ(LoggingSettings::OverridenLogLevel(), LogLevel::Info);
}

TEST(DebugTools, TheAdsPageFollowsAvailabilityUntilItIsToldToStop) {
    AdsRun run;
    run.SetServices(R"({"delays": {"ad_load": 2}})");
    OpenPage(run, "AdsTab");
    EXPECT_EQ(run.Text("RewardedStatus/Text"), "not available");
    // The page updates itself when first opened, so this tap turns that off. The ad is loaded
    // after 2 seconds, yet the text must stay as it was after 3.
    run.Tap("AutoUpdate");
    run.Wait(3);
    EXPECT_EQ(run.Text("RewardedStatus/Text"), "not available");

    run.Tap("ClosePanel");
    OpenPage(run, "AdsTab");
    // Reopening does not resume the updates. The status is unknown until the next tap turns them
    // on again.
    EXPECT_EQ(run.Text("RewardedStatus/Text"), "unknown");
    run.Tap("AutoUpdate");
    EXPECT_EQ(run.Text("RewardedStatus/Text"), "available");

    run.Tap("ShowRewarded");
    run.Until("AdCloseButton", 1);
    EXPECT_EQ(CorvunaAdvertising::RewardPlacement(), "debug_panel_1");
}

TEST(DebugTools, ResettingTheSaveLeavesNothingAndQuits) {
    const Testing::TempFolder save;
    {
        SdkRun run(save.Path());
        Prefs::SetInt("CorvunaGDPR", 1);
        // Writes a preference at the last moment, to check that nothing saved while quitting
        // survives the reset either.
        Device::Quitting.SubscribeUnowned([] { Prefs::SetInt("SavedOnQuitting", 1); });
        OpenPage(run, "ToolsTab");
        run.Tap("ResetSaves");
        EXPECT_TRUE(Device::IsQuitRequested());
    }
    // The run has ended with its scope, so this reads what is really left in the folder.
    Prefs::Open(save.Path());
    EXPECT_FALSE(Prefs::HasKey("CorvunaGDPR") || Prefs::HasKey("SavedOnQuitting"));
    Prefs::Close();
}

} // namespace
} // namespace CorvunaSDK
