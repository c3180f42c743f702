/*
 * Checks the events that describe a player and the device: the start-up facts, returns from the
 * background, consent choices, the AppsFlyer conversion and the periodic heartbeat. Settings,
 * stored values and service answers are put in place before the run is started, because start-up
 * itself sends application_start and the conversion. Two of the heartbeat tests take their beats
 * one at a time through NextHeartbeat, which reads the journal directly.
 */
#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "platform/services/local/system_preferences.h"
#include "sdk/analytics/common_events.h"
#include "sdk/analytics/providers/appsflyer_listener.h"
#include "sdk/analytics/user/analytics_user_service.h"
#include "sdk/core/device/app_state.h"
#include "sdk/sdk_run.h"
#include "support/child_process.h"
#include "support/listeners.h"

namespace CorvunaSDK {
namespace {

using namespace Testing;
using Platform::Device;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Joins the keys with spaces in the order they were written, which ordered_json keeps, so one
// string checks both names and order: {"d":1,"tt":2} gives "d tt".
std::string KeysOf(const nlohmann::ordered_json& map) {
    std::string keys;
    for (const auto& item : map.items()) keys += (keys.empty() ? "" : " ") + item.key();
    return keys;
}

// Counts the heartbeats already in the journal and runs until there are more, so an old beat is
// not mistaken for the next one.
nlohmann::ordered_json NextHeartbeat(SdkRun& sdk) {
    const size_t earlier = ReadJournal("nimbo", "heartbeat").size();
    sdk.Until([earlier] { return ReadJournal("nimbo", "heartbeat").size() > earlier; });
    return ReadJournal("nimbo", "heartbeat").back()["properties"];
}

/// No frames run meanwhile; the first one afterwards is as long as the absence.
void GoToBackgroundFor(float seconds) {
    Device::SetPaused(true);
    Engine::FrameLoop::Tick(seconds);
    Device::SetPaused(false);
}

TEST(UserEvents, ApplicationStartDescribesTheDevice) {
    SdkRun sdk;
    Platform::Services::SystemPreferences::SetInt("IABTCF_gdprApplies", 1);
    Engine::Screen::Resize({960, 540});
    sdk.UntilInitialized();

    auto facts = ReadJournal("nimbo", "application_start").at(0)["properties"];
    EXPECT_EQ(KeysOf(facts),
              "brand manufacturer model os api battery_level battery_status is_rooted is_emulator gpu_name gpu_vendor "
              "graphics_api gpu_is_multithreaded gpu_size cpu_cores cpu_frequency_max cpu_frequency_min cpu_info "
              "cpu_name cpu_type cpu_vendor ram_free ram_total screen_orientation dpi screen_width screen_height "
              "brightness storage_main_free storage_main_total storage_sd_free storage_sd_total locale time time_zone "
              "conn_carrier conn_type headphones_plugged is_gdpr_zone engine_version sdk_version");
    EXPECT_EQ(facts["screen_orientation"], "LandscapeLeft");
    EXPECT_EQ(facts["screen_width"], "960");
    EXPECT_EQ(facts["time"], "2027-01-05 10:00:00");
    EXPECT_EQ(facts["conn_type"], "ReachableViaLocalAreaNetwork");
    EXPECT_EQ(facts["is_gdpr_zone"], 1);
    // The sizes travel as text and are not in megabytes: a count such as 8192 would fail against
    // 1,048,576.
    for (const char* size : {"ram_free", "ram_total", "storage_main_total"}) {
        EXPECT_GT(std::stoll(facts[size].get<std::string>()), 1 << 20) << size;
    }
}

TEST(UserEvents, OnlyAReturnFromTheBackgroundIsReported) {
    SdkRun sdk;
    sdk.StartQuietly();
    // Nothing was in the background yet, so this call sends nothing; only the return after 12.5
    // seconds does.
    AppState::OnForeground();
    GoToBackgroundFor(12.5f);
    AppState::OnForeground();
    EXPECT_THAT(sdk.NewEvents("nimbo"), ElementsAre(R"(app_fg {"time_in_bg":12.5})"));
}

TEST(AppState, TheFocusCanStandInForTheSystemsListener) {
    SdkRun sdk;
    sdk.Launch();
    Lines states;
    const auto listener = Corvuna::Instance()->Owner().Add<AppStateListenerFocus>();
    Testing::Listeners listeners;
    listeners.Hear(listener->OnAppBackground, [&] { states.emplace_back("background"); });
    listeners.Hear(listener->OnAppForeground, [&] { states.emplace_back("foreground"); });
    Device::SetFocused(false);
    Device::SetFocused(true);
    EXPECT_THAT(states, ElementsAre("background", "foreground"));
}

TEST(UserEvents, ConsentFormsAreReported) {
    SdkRun sdk;
    sdk.StartQuietly();
    SdkRun::Resolve<IAnalyticsUserService>()->SendTryShowUpdateCmp(2);
    // 3.125 lies exactly halfway between two hundredths and is written with the even digit, as
    // "3.12".
    SdkRun::Resolve<IAnalyticsUserService>()->SendCmpClosed({"tcf", "1~", 2, 3.125f});
    EXPECT_THAT(sdk.NewEvents("nimbo"),
                ElementsAre(R"(cmp_update_try_show {"num":2})",
                            R"(cmp_choice {"num":2,"tcf_string":"tcf","addtl_consents":"1~","time":"3.12"})"));
}

TEST(Conversion, IsReportedOnceForAnInstallation) {
    const TempFolder save;
    // The first run gets a process of its own, so that the two share only the save folder, as two
    // launches of an installed game do. The journal spans both: one conversion, two application
    // starts.
    InAnotherProcess([&] { SdkRun(save.Path()).StartQuietly(); });
    SdkRun second(save.Path());
    second.StartQuietly();

    const auto reports = ReadJournal("nimbo", "conversion_info");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0]["properties"].dump(),
              R"({"_service":"AppsFlyer","af_status":"Organic","is_first_launch":true})");
    EXPECT_EQ(ReadJournal("nimbo", "application_start").size(), 2);
}

TEST(Conversion, IsSortedAndStrippedAndAnythingUselessIsDropped) {
    SdkRun sdk;
    // IDFA and advertising_id are taken out, and the rest is sorted without regard to case: cost
    // comes before Media, though a capital M has the lower character code.
    sdk.SetServices(
        R"({"conversion_data": "{\"Media\": \"x\", \"IDFA\": \"1\", \"advertising_id\": \"2\", \"cost\": 0.5}"})");
    sdk.UntilInitialized();
    EXPECT_THAT(sdk.NewEvents("nimbo"),
                testing::Contains(R"(conversion_info {"_service":"AppsFlyer","cost":0.5,"Media":"x"})"));

    // Blank text, an array, an object left empty by the stripping and a repeat marked as not the
    // first launch send nothing and log nothing. Only the broken text is logged, and the
    // conversion after it still goes out.
    for (const char* json : {" ", "[1]", R"({"idfa": "1"})", R"({"cost": 0.5, "Media": "x", "Is_First_Launch": false})",
                             "{oops", R"({"Media": "y"})"}) {
        SdkRun::Resolve<AppsFlyerListener>()->OnConversionDataSuccess(json);
    }
    EXPECT_THAT(sdk.NewEvents("nimbo"), ElementsAre(R"(conversion_info {"_service":"AppsFlyer","Media":"y"})"));
    EXPECT_THAT(sdk.Complaints,
                ElementsAre(HasSubstr("Error while parsing AppsFlyer conversion! Conversion: {oops; ")));
}

TEST(Heartbeats, CarryTheBalancesAndTheFlowsSinceTheLastOne) {
    SdkRun sdk;
    SdkRun::Settings().AnalyticsSettings().SetHeartbeatsInterval(1);
    sdk.Launch();
    // Held by the getter too, which the analytics keep for the rest of the run.
    const auto coins = std::make_shared<float>(10.456f);
    CommonEvents::AddCurrentCurrencyValue("coins", [coins] { return *coins; });
    // The first getter for a currency stays; with this one the balance would show -1.
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return -1.0f; });
    sdk.UntilInitialized();

    // Flows add up per name: 5 + 2.5 gives 7.5 coins, and the two actions 1 + 2 give 3. The income
    // with a blank currency is left out, and the balance 10.456 is rounded to 10.46.
    CommonEvents::AddCurrencyIncome("coins", 5);
    CommonEvents::AddCurrencyIncome("diamonds", 1);
    CommonEvents::AddCurrencyIncome("coins", 2.5f);
    CommonEvents::AddCurrencyIncome(" ", 9);
    CommonEvents::AddCurrencyExpense("coins", 3);
    CommonEvents::SetGameSpecificAction("skin", 1);
    CommonEvents::SetGameSpecificAction("skin", 2);
    EXPECT_THAT(
        NextHeartbeat(sdk).dump(),
        testing::EndsWith(R"("vc":{"coins":10.46},"vg":{"coins":7.5,"diamonds":1},"vs":{"coins":3},"va":{"skin":3}})"));

    *coins = 4;
    // The balance is read anew for this beat, while the flows have started from nothing again and
    // their empty maps are not written.
    auto second = NextHeartbeat(sdk);
    EXPECT_EQ(KeysOf(second), "d tt tnt tog ta tc so bl bs vc");
    EXPECT_EQ(second["vc"]["coins"], 4);
}

TEST(Heartbeats, CountTouchesAndKeepTimeAwayOutOfTheInterval) {
    using enum Engine::PointerEvent::Type;
    SdkRun sdk;
    SdkRun::Settings().AnalyticsSettings().SetHeartbeatsInterval(4);
    sdk.UntilInitialized();

    Engine::Input::Post({Press, {0, 0}});
    sdk.Wait(0.5f);
    // Travel is measured in parts of the screen on each axis: the root of 0.3 squared plus 0.4
    // squared is the 0.5 expected in "d".
    Engine::Input::Post({Move, Engine::Vec2(Engine::Screen::Size()) * Engine::Vec2(0.3f, 0.4f)});
    sdk.Wait(0.5f);
    sdk.Release();
    Engine::Input::Post({Press, {9, 9}});
    Engine::Input::Post({Release, {9, 9}});
    sdk.Step();

    // 5 seconds without focus and 60 in the background make the 65 in "tog". They do not bring the
    // beat nearer: "tt" and "tnt" still add up to the interval of 4, and "ta" is 4 + 65 = 69.
    Device::SetFocused(false);
    sdk.Wait(5);
    Device::SetFocused(true);
    GoToBackgroundFor(60);

    auto beat = NextHeartbeat(sdk);
    EXPECT_EQ(beat["tc"], 2);
    EXPECT_EQ(beat["d"], 0.5);
    EXPECT_NEAR(beat["tt"], 1, 0.11);
    EXPECT_NEAR(beat["tnt"], 3, 0.11);
    EXPECT_EQ(beat["tog"], 65);
    EXPECT_EQ(beat["ta"], 69);
    EXPECT_EQ(NextHeartbeat(sdk)["tog"], 0);
}

TEST(Heartbeats, ANegativeIntervalInTheAssetMeansEveryFrame) {
    Engine::ContentFiles::Override("settings/Corvuna/CorvunaSDKSettings.json", R"({"type": "Settings",
        "_analyticsSettings": {"_isNimboAnalyticsEnabled": true, "_heartbeatsInterval": -5}})");
    // The -5 is read as 0, so three steps make three beats. Nimbo is the only provider switched on
    // in this asset, which is why Firebase's journal stays empty.
    SdkRun sdk;
    sdk.StartQuietly();
    sdk.Step(3);
    EXPECT_EQ(SdkRun::Settings().AnalyticsSettings().HeartbeatsInterval(), 0);
    EXPECT_EQ(sdk.NewEvents("nimbo").size(), 3);
    EXPECT_THAT(ReadJournal("firebase"), IsEmpty());
}

} // namespace
} // namespace CorvunaSDK
