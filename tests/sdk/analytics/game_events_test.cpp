/*
 * Raises level, screen and currency events through CommonEvents and compares, as text, what
 * reached the providers behind it. A test builds an SdkRun, starts it, sends, and reads the result
 * with NewEvents, which gives only what a provider received since the last look. StartQuietly
 * leaves the start-up events out of that, so exact lists can be expected. The last two tests go
 * below CommonEvents, to the providers themselves and to the Nimbo client.
 */
#include "platform/prefs.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/common_events.h"
#include "sdk/analytics/nimbo/nimbo_analytics.h"
#include "sdk/sdk_run.h"

namespace CorvunaSDK {
namespace {

using namespace Testing;
using NimboAnalyticsSDK::NimboAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(GameEvents, EachProviderGetsExactlyItsShareInOrder) {
    SdkRun sdk;
    sdk.StartQuietly();

    // The blank id gives way to the number, so level 5 goes out with level_id "5"; the caller's
    // own properties follow the fixed ones.
    CommonEvents::NotifyLevelStart(5, " ", {{"bid", 7}});
    CommonEvents::NotifyLevelCompleted(5, "bridge", false);
    CommonEvents::NotifyLevelContinue(5, "bridge");
    CommonEvents::NotifyLevelCompleted(5, "bridge", true, {{"stars", 3}});
    CommonEvents::NotifyLevelCompleted(5, "bridge", true);
    const Lines levels{
        R"(game_start_level {"level_number":5,"level_id":"5","bid":7})",
        R"(game_fail_level {"level_number":5,"level_id":"bridge"})",
        R"(game_continue_level {"level_number":5,"level_id":"bridge"})",
        R"(game_complete_level {"level_number":5,"level_id":"bridge","stars":3})",
        R"(game_complete_level {"level_number":5,"level_id":"bridge"})",
    };
    EXPECT_EQ(sdk.NewEvents("nimbo"), levels);

    // The caller's "screen" loses to the argument without a complaint, while map_number is kept
    // and comes before level_number.
    CommonEvents::SendScreenShow("win", 5, {{"screen", "other"}, {"map_number", 1}});
    CommonEvents::SendScreenAction("map", ScreenActionPresets::Close);
    CommonEvents::AddCurrencyIncome(CurrencyNamePresets::Coins, 120);
    sdk.Wait(30);
    EXPECT_THAT(sdk.NewEvents("nimbo"), ElementsAre(R"(screen_show {"screen":"win","map_number":1,"level_number":5})",
                                                    R"(screen_action {"screen":"map","action":"close"})",
                                                    testing::MatchesRegex(R"(heartbeat .*,"vg":\{"coins":120\}\})")));
    // Level events go to both Nimbo and AppMetrica. The screen events and the heartbeat raised
    // since then have not reached AppMetrica.
    EXPECT_EQ(sdk.NewEvents("appmetrica"), levels);
    // Level 5 was completed twice but is a milestone once: the first completion, with its stars,
    // is the one sent. AppsFlyer gets the same number as text.
    EXPECT_THAT(sdk.NewEvents("firebase"), ElementsAre(R"(af_level_achieved5 {"stars":3})"));
    EXPECT_THAT(sdk.NewEvents("appsflyer"), ElementsAre(R"(af_level_achieved5 {"stars":"3"})"));
    EXPECT_THAT(sdk.NewEvents("facebook"), IsEmpty());
    EXPECT_THAT(sdk.NewEvents("gameanalytics"), IsEmpty());
    EXPECT_THAT(sdk.Complaints, IsEmpty());
}

TEST(GameEvents, MilestonesAreEveryFifthLevelAboveTheStoredOneUpToTwenty) {
    SdkRun sdk;
    Platform::Prefs::SetInt("CurrentNotifiedLevelCompleteKey", 5);
    sdk.StartQuietly();

    // Levels 5 to 9 give nothing, as 5 is already stored; 10, 15 and 20 are sent; 25 lies past the
    // last milestone yet still moves the stored number.
    for (int level = 5; level <= 25; ++level) CommonEvents::NotifyLevelCompleted(level, "", true);
    CommonEvents::NotifyLevelCompleted(26, "", false);
    EXPECT_THAT(sdk.NewEvents("firebase"),
                ElementsAre("af_level_achieved10 {}", "af_level_achieved15 {}", "af_level_achieved20 {}"));
    EXPECT_EQ(Platform::Prefs::GetInt("CurrentNotifiedLevelCompleteKey"), 25);
}

TEST(GameEvents, ACallersMistakeIsLoggedAndTheEventStillGoesOut) {
    SdkRun sdk;
    sdk.StartQuietly();

    // The event's own 2 stays and the caller's 99 is dropped. The complaint comes once for
    // AppMetrica and once for Nimbo, the two that take level events.
    CommonEvents::NotifyLevelStart(2, "", {{"level_number", 99}});
    CommonEvents::SendScreenShow("win");
    EXPECT_THAT(sdk.NewEvents("nimbo"), ElementsAre(R"(game_start_level {"level_number":2,"level_id":"2"})",
                                                    R"(screen_show {"screen":"win"})"));
    EXPECT_THAT(sdk.Complaints, ElementsAre("Corvuna:E: AppMetricaAnalyticsGame already contain key level_number",
                                            "Corvuna:E: NimboAnalyticsGame already contain key level_number",
                                            "Corvuna:W: SendScreenShow: Please pass level argument for win screen!"));
}

TEST(Providers, EachConvertsPropertiesInItsOwnWay) {
    SdkRun sdk;
    sdk.StartQuietly();

    for (const auto& provider : Corvuna::ServiceLocator().ResolveMany<IAnalytics>()) {
        provider->SendEvent("e", {{"i", 3}, {"l", int64_t{4}}, {"d", 0.5}, {"f", 0.1f}, {"b", true}});
        // Facebook and GameAnalytics answer an event with an error, so a second one would double
        // the complaints expected below. Elsewhere the blank name tells who filters it: Nimbo
        // sends it, the others drop it silently.
        if (provider->ServiceName() != "Facebook" && provider->ServiceName() != "GameAnalytics")
            provider->SendEvent(" ", {});
    }
    const std::string json = R"(e {"i":3,"l":4,"d":0.5,"f":0.1,"b":true})";
    EXPECT_THAT(sdk.NewEvents("nimbo"), ElementsAre(json, "  {}"));
    EXPECT_THAT(sdk.NewEvents("appmetrica"), ElementsAre(json));
    EXPECT_EQ(SdkRun::Column("appmetrica", "call").back(), "sendEventsBuffer");
    // Firebase keeps integers and doubles as numbers but turns floats and booleans into text;
    // AppsFlyer turns all five values into text.
    EXPECT_THAT(sdk.NewEvents("firebase"), ElementsAre(R"(e {"i":3,"l":4,"d":0.5,"f":"0.1","b":"True"})"));
    EXPECT_THAT(sdk.NewEvents("appsflyer"), ElementsAre(R"(e {"i":"3","l":"4","d":"0.5","f":"0.1","b":"True"})"));
    EXPECT_THAT(sdk.Complaints, ElementsAre("Corvuna:E: Facebook Analytics event sending not supported",
                                            "Corvuna:E: GameAnalytics event sending not supported"));
}

TEST(NimboClient, TestGroupsTravelWithTheEventsOfTheirInstanceUntilRemoved) {
    const SdkRun sdk;
    NimboAnalytics& client = NimboAnalytics::Instance();
    EXPECT_EQ(&client, &NimboAnalytics::GetInstance("$default_instance"));
    client.EnableLog(true);

    // The group name gets the prefix ab_ and travels beside the event's properties, not among
    // them.
    client.SetAbProperties("FBS", {{"assist", "b"}});
    client.SendEvent("with", {{"a", 1}}, /*outOfSession=*/true);
    NimboAnalytics::GetInstance("other").SendEvent("elsewhere");
    client.RemoveAbProperties();
    client.SendEvent("without");

    EXPECT_EQ(
        ReadJournal("nimbo", "with").at(0).dump(),
        R"({"call":"logEvent","event":"with","properties":{"a":1},"out_of_session":true,"ab_FBS":{"assist":"b"}})");
    EXPECT_FALSE(ReadJournal("nimbo", "elsewhere").at(0).contains("ab_FBS"));
    EXPECT_EQ(ReadJournal("nimbo", "without").at(0).dump(), R"({"call":"logEvent","event":"without","properties":{}})");
    EXPECT_THAT(sdk.Log, IsEmpty()) << "a release build, whatever the library's own log";
}

} // namespace
} // namespace CorvunaSDK
