/*
 * Drives the SDK's start-up frame by frame and compares the engine log and the journals of the
 * local services with what is expected. Tests override content and script the services first, then
 * step an `SdkRun` until the SDK is initialized, so the order of those calls matters. A module
 * that the test opens by hand holds the start back where the time before the providers is of
 * interest. The parameterized suite repeats one scenario for a table of outages. The last tests
 * leave the start-up behind and check the service initializer, the routine runner and the screen
 * services.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/common_events.h"
#include "sdk/analytics/providers/facebook_analytics_service.h"
#include "sdk/analytics/providers/firebase_analytics_service.h"
#include "sdk/analytics/providers/game_analytics_service.h"
#include "sdk/core/device/screen_services.h"
#include "sdk/core/locator/installers.h"
#include "sdk/core/startup/att_service.h"
#include "sdk/core/startup/init_observer.h"
#include "sdk/core/startup/routine_runner.h"
#include "sdk/remote_config/remote_config_service.h"
#include "sdk/sdk_run.h"
#include "support/listeners.h"

namespace CorvunaSDK {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A privacy module that waits for the test in place of the player.
struct GateModule : AbstractModuleInstaller {
    // Written by the test and read by the running routine, which works only because both hold the
    // same object.
    bool IsOpen = false;

    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    bool IsModuleNeedToBeInstalled(const CoreSettings&) const override { return true; }
    void InstallModule() override {}

    // Looks at the flag once a frame, so the module ends on the first check after the test opens
    // it. The 0 is not a duration: after a wait of two seconds the summary shows about 2 for
    // `user_time`, so the unit is measured from that moment. Marking it as user dependent is what
    // keeps the wait out of the `no_user` figures.
    Engine::Routine InitializeModule() override {
        while (!IsOpen) co_await Engine::WaitFrames(1);
        SdkRun::Resolve<IInitObserver>()->SetModuleUnitInitTime(Module(), "user_time", 0, /*isUserDependent=*/true);
    }
};

// Launches first, then adds the gate without stepping a frame in between, so the gate is in place
// before the modules run. Changes to the settings or the services belong before this call.
std::shared_ptr<GateModule> LaunchBehindGate(SdkRun& sdk) {
    sdk.Launch();
    auto gate = std::make_shared<GateModule>();
    Corvuna::ServiceLocator().AddInstaller(gate);
    return gate;
}

// The timeline is two seconds behind the closed gate, then one second for the slowed Facebook
// start. That gives 2 + 1 = 3 for the whole start and 1 without the player's share.
TEST(SdkStartup, NoProviderStartsBeforeThePrivacyModuleEndsAndTheWaitIsReportedApart) {
    SdkRun sdk;
    sdk.SetServices(R"({"delays": {"facebook": 1}})");
    const auto gate = LaunchBehindGate(sdk);
    int announcements = 0;
    Testing::Listeners listeners;
    // Adds 1 when the flag is already set inside the callback and 100 when it is not. A total of
    // exactly 1 therefore proves both that the event came once and that `IsInitialized` was true
    // by then.
    listeners.Hear(Corvuna::OnInitialized, [&] { announcements += Corvuna::IsInitialized() ? 1 : 100; });

    sdk.Wait(2);
    // Sent while no provider has started. The list of Nimbo events further down has no level start
    // in it, so an event this early is dropped and not kept for later.
    CommonEvents::NotifyLevelStart(1);
    EXPECT_FALSE(Corvuna::IsInitialized());
    for (const char* provider : {"nimbo", "firebase", "appmetrica", "gameanalytics", "facebook"}) {
        EXPECT_THAT(ReadJournal(provider), IsEmpty()) << provider;
    }
    // AppsFlyer is the exception: it is configured while the gate is closed, but `start` and
    // `startAdRevenue`, which follow in a full start, must not be among its calls yet.
    EXPECT_THAT(SdkRun::Column("appsflyer", "call"),
                ElementsAre("setDebug", "setAdRevenueDebug", "init", "enableTcfDataCollection"));

    gate->IsOpen = true;
    // Must be longer than Facebook's delay of one second, or the summary event would not have been
    // sent yet.
    sdk.Wait(2);
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(SdkRun::Column("nimbo", "event"), ElementsAre("conversion_info", "application_start", "cv_sdk_init"));

    auto summary = ReadJournal("nimbo", "cv_sdk_init").at(0)["properties"];
    auto modules = summary["modules_info"];
    EXPECT_NEAR(summary["sdk_init_time"], 3, 0.1);
    EXPECT_NEAR(summary["sdk_init_time_no_user"], 1, 0.1);
    EXPECT_NEAR(modules["PrivacyPolicyModule"]["user_time"], 2, 0.1);
    // The whole two seconds were the player's, so nothing remains for the module itself.
    EXPECT_NEAR(modules["PrivacyPolicyModule"]["init_time_no_user"], 0, 0.1);
    EXPECT_NEAR(modules["AnalyticsModule"]["Facebook"], 1, 0.1);
    EXPECT_FALSE(modules["AnalyticsModule"].contains("init_time_no_user"));
}

// An event reported too early must not fix the choice of event system before the setting has been
// applied. The same call is made twice, during the wait and after the start, and only the second
// is judged.
TEST(SdkStartup, AReportDuringThePrivacyWaitDoesNotLoseTheLegacySwitch) {
    SdkRun sdk;
    SdkRun::Settings().AnalyticsSettings().SetUseLegacyEventSystem(true);
    const auto gate = LaunchBehindGate(sdk);
    sdk.Step();
    CommonEvents::NotifyLevelCompleted(5, "", true);
    gate->IsOpen = true;
    // Also moves the journal position past all that the start has sent, so the list below can hold
    // only the second report.
    sdk.StartQuietly();

    CommonEvents::NotifyLevelCompleted(5, "", true);
    EXPECT_THAT(sdk.NewEvents("firebase"), ElementsAre("af_level_achieved5 {}"));
}

// Each refusal returns false and logs its own error, and the list at the end checks these in the
// order of the calls.
TEST(SdkStartup, TheChainRefusesNullSecondAndLateModules) {
    SdkRun sdk;
    const auto gate = LaunchBehindGate(sdk);
    // After this frame the chain is running but held at the gate, which is the state in which a
    // second privacy module has to be turned down.
    sdk.Step();
    const auto chain = Corvuna::ModulesInitializer();
    EXPECT_FALSE(chain->AddInitializer(nullptr));
    EXPECT_FALSE(chain->AddInitializer(std::make_shared<GateModule>()));
    EXPECT_FALSE(chain->IsModuleInitialized(ModuleType::Analytics));

    gate->IsOpen = true;
    sdk.UntilInitialized();
    EXPECT_TRUE(chain->IsModuleInitialized(ModuleType::Analytics));
    // No installer supplied this module, so it stays uninitialized even when the chain has
    // finished.
    EXPECT_FALSE(chain->IsModuleInitialized(ModuleType::Att));
    // This module is both late and a duplicate. The error expected is the one for lateness, so
    // that check comes before the one for duplicates.
    EXPECT_FALSE(chain->AddInitializer(std::make_shared<GateModule>()));
    EXPECT_THAT(
        sdk.Complaints,
        ElementsAre("Corvuna:E: Initializer cannot be null.", "Corvuna:E: PrivacyPolicy initializer already added!",
                    "Corvuna:E: Cannot add module initializer, when modules already initialized."));
}

TEST(SdkStartup, ProvidersStartByPriorityWithTheirSetUpCallsAndLeakNoKey) {
    SdkRun sdk;
    // A debug build, where the Nimbo client and the testers' tools write lines of their own.
    Platform::Device::SetDebugBuild(true);
    sdk.StartQuietly();

    Lines started;
    // Keeps the log's own order, so the comparison below checks the sequence of the providers and
    // not just their presence.
    std::ranges::copy_if(sdk.Log, std::back_inserter(started), testing::Matches(HasSubstr(": Initialize ")));
    EXPECT_THAT(started,
                ElementsAre(HasSubstr("AppMetrica"), HasSubstr("AppsFlyer"), HasSubstr("Nimbo"), HasSubstr("Firebase"),
                            HasSubstr("Facebook"), HasSubstr("GameAnalytics"), HasSubstr("RemoteConfig")));

    // Complete call lists, compared in order, so any call added to, removed from or moved within a
    // provider's set-up has to be changed here too. The three `logEvent` calls of Nimbo match the
    // three events that the first test names.
    const std::map<std::string, Lines> calls{
        {"appmetrica", {"activate"}},
        {"appsflyer", {"setDebug", "setAdRevenueDebug", "init", "enableTcfDataCollection", "start", "startAdRevenue"}},
        {"nimbo",
         {"setLibraryName", "setServer", "setDebug", "disableCoppaControl", "init", "enableForegroundTracking",
          "logEvent", "logEvent", "logEvent"}},
        {"firebase", {"checkAndFixDependencies", "createDefaultApp", "setLogLevel"}},
        {"facebook",
         {"init", "setDataProcessingOptions", "setAdvertiserTrackingEnabled", "setAdvertiserIdCollectionEnabled",
          "activateApp"}},
        {"gameanalytics", {"setInfoLogInBuild", "initialize", "subscribeMaxImpressions"}},
    };
    // Collects the log and every journal line of the providers above, so that one search covers
    // all the places where a key could turn up.
    Lines written = sdk.Log;
    for (const auto& [provider, expected] : calls) {
        EXPECT_EQ(SdkRun::Column(provider, "call"), expected);
        for (const auto& call : ReadJournal(provider)) written.push_back(call.dump());
    }
    // Index 2 is the third call, `setAdvertiserTrackingEnabled`. It is false here because no
    // permission module was installed.
    EXPECT_EQ(ReadJournal("facebook").at(2)["properties"]["enabled"], false);
    EXPECT_THAT(sdk.Complaints, IsEmpty());
    EXPECT_THAT(sdk.Log, Contains(testing::StartsWith("NIMBOANALYTICS apiKey: set  trackingID: local-")));

    // Guards the next check, which looks for this text. If the configured key did not contain it,
    // the search would pass whatever was written.
    ASSERT_THAT(SdkRun::Settings().NimboAnalyticsSettings().PlatformApiKey(), HasSubstr("PLACEHOLDER"));
    EXPECT_THAT(written, testing::Each(testing::Not(HasSubstr("PLACEHOLDER"))));
}

TEST(SdkStartup, ProvidersTrackWhereAPortInstallsThePermissionModule) {
    // Replaces the base installer's condition with the setting alone.
    struct PortsInstaller : AttModuleInstaller {
        bool IsModuleNeedToBeInstalled(const CoreSettings& settings) const override { return settings.IsAttEnabled(); }
    };
    SdkRun sdk;
    sdk.Launch();
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<AttModuleInstaller>());
    // Both installers would supply the same module type. Had both been accepted, the chain would
    // have logged the second as already added, so the empty list of complaints shows that just one
    // was installed.
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<PortsInstaller>());
    sdk.UntilInitialized();

    EXPECT_EQ(ReadJournal("facebook").at(2)["properties"]["enabled"], true);
    EXPECT_THAT(sdk.Complaints, IsEmpty());
}

// One row of the outage table. `Services` is the script for the local services and `Seconds` the
// real time at which the start must end. The three flags say which parts still work afterwards.
// `Errors` holds fragments of the expected complaints, in order and without omissions.
struct Outage {
    std::string Name;
    std::string Services;
    float Seconds;
    bool Firebase, Facebook, RemoteConfig;
    Lines Errors;
};

class SdkOutage : public testing::TestWithParam<Outage> {};

TEST_P(SdkOutage, StartUpEndsAndTheOtherProvidersWork) {
    const Outage& outage = GetParam();
    SdkRun sdk;
    sdk.SetServices(outage.Services);
    sdk.UntilInitialized();
    // Has to be read before `StartQuietly`, which waits another half second.
    EXPECT_NEAR(Engine::Time::RealTime(), outage.Seconds, 0.15);
    sdk.StartQuietly();

    EXPECT_EQ(RemoteConfigService::IsInitialized(), outage.RemoteConfig);
    // An assertion and not an expectation, because the loop below indexes the complaints by the
    // position in `Errors`.
    ASSERT_EQ(sdk.Complaints.size(), outage.Errors.size()) << testing::PrintToString(sdk.Complaints);
    for (size_t i = 0; i < outage.Errors.size(); ++i) EXPECT_THAT(sdk.Complaints[i], HasSubstr(outage.Errors[i]));

    CommonEvents::NotifyLevelCompleted(5, "", true);
    // A provider that failed receives nothing, while the others must each get the event exactly
    // once.
    EXPECT_EQ(sdk.NewEvents("firebase").size(), outage.Firebase ? 1 : 0);
    for (const char* provider : {"nimbo", "appmetrica", "appsflyer"}) EXPECT_EQ(sdk.NewEvents(provider).size(), 1);

    const auto manager = SdkRun::Resolve<IAnalyticsManager>();
    EXPECT_EQ(manager->GetService<FirebaseAnalyticsService>() != nullptr, outage.Firebase);
    EXPECT_EQ(manager->GetService<FacebookAnalyticsService>() != nullptr, outage.Facebook);
}

// Delays of providers run side by side: 3 and 5 seconds end at 5, not 8. A slow fetch of 30
// seconds does not hold the start up at all, it only leaves the remote config uninitialized.
// Losing Firebase takes the remote config down with it. A failure that comes late still costs its
// delay, as the 2 seconds for Facebook show. A script that cannot be parsed leaves all the
// services working, with one complaint.
std::vector<Outage> Outages() {
    return {
        {"SlowProviders", R"({"delays": {"firebase": 3, "facebook": 5}})", 5, true, true, true, {}},
        {"SlowFetch", R"({"delays": {"remote_config": 30}})", 0, true, true, false, {}},
        {"NoFirebase",
         R"({"failures": {"firebase": "UnavailableDisabled"}})",
         0,
         false,
         true,
         false,
         {"Could not resolve all Firebase dependencies: UnavailableDisabled",
          "Service FirebaseAnalyticsService initialized with status Failed"}},
        {"SlowlyFailingFacebook",
         R"({"delays": {"facebook": 2}, "failures": {"facebook": "Error"}})",
         2,
         true,
         false,
         true,
         {"Facebook SDK is not initialized", "Service FacebookAnalyticsService initialized with status Failed"}},
        {"Throttled",
         R"({"failures": {"remote_config": "Throttled"}})",
         0,
         true,
         true,
         false,
         {"[RemoteConfig] Fetching failed (Failure) reason: Throttled"}},
        {"BrokenOffFetch",
         R"({"failures": {"remote_config": "Incomplete"}})",
         0,
         true,
         true,
         false,
         {"[RemoteConfig] Fetching is not completed."}},
        {"Offline", R"({"network": false})", 0, true, true, false, {"Fetching failed (Failure) reason: Error"}},
        {"MalformedFile", R"({"network": false, )", 0, true, true, true, {"services.json: not valid JSON"}},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Outage`. `PrintToStringParamName` turns the output into the test's name, hence each `Name` must
// be unique and made of letters, digits or underscores.
void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.Name;
}

INSTANTIATE_TEST_SUITE_P(Services, SdkOutage, testing::ValuesIn(Outages()), testing::PrintToStringParamName());

TEST(SdkStartup, AProviderThatThrowsCountsAsFailed) {
    // An unclosed brace makes the provider's template unreadable. It is put in place before the
    // run is created, so the provider meets it when it starts.
    Engine::ContentFiles::Override("templates/sdk/GameAnalytics.json", "{");
    SdkRun sdk;
    sdk.UntilInitialized();
    EXPECT_EQ(SdkRun::Resolve<IAnalyticsManager>()->GetService<GameAnalyticsService>(), nullptr);
    EXPECT_THAT(sdk.Complaints, Contains("Corvuna:E: Service with type GameAnalyticsService is empty"));
}

TEST(SdkStartup, CompletesWithoutUsableSettings) {
    // Must precede the run, whose constructor returns early when there are no settings.
    // `SdkRun::Settings()` dereferences the missing instance, so this test must not call it.
    Engine::ContentFiles::Override("settings/Corvuna/CorvunaSDKSettings.json", "nonsense");
    SdkRun sdk;
    sdk.Step(2);
    EXPECT_TRUE(Corvuna::IsInitialized());

    CommonEvents::NotifyLevelStart(1);
    CommonEvents::AddCurrencyIncome("coins", 1);
    // No provider may have been started or reached by the two events above, and so none has
    // written a journal.
    EXPECT_FALSE(std::filesystem::exists(sdk.DataFolder() / "services"));
}

// Reports a warning from within `StartService`, before that call returns. The using declaration
// makes the base's reporting method public, so that the test can send a second status later.
struct ScriptedService : AbstractInitializable {
    using AbstractInitializable::InvokeOnServiceInitialized;
    int Priority() const override { return 0; }
    void StartService(bool) override { InvokeOnServiceInitialized(InitializationStatus::Warning); }
};

// The second service never gets beyond its warning, so a report at all means that a warning is
// enough to end the wait. The single entry means that the later success is not announced again,
// though it does make the service available.
TEST(ServicesInitializer, AWarningEndsTheWaitAndALaterSuccessStillCounts) {
    ServicesInitializer manager;
    std::vector<InitializationStatus> reports;
    manager.OnInitialized.SubscribeUnowned([&](InitializationStatus status) { reports.push_back(status); });
    const auto service = std::make_shared<ScriptedService>();

    manager.Initialize({service, std::make_shared<ScriptedService>()}, false);
    EXPECT_THAT(manager.AvailableServices(), IsEmpty());
    service->InvokeOnServiceInitialized(InitializationStatus::Success);
    EXPECT_THAT(manager.AvailableServices(), ElementsAre(service));
    EXPECT_THAT(reports, ElementsAre(InitializationStatus::Success));
}

TEST(SdkCoreServices, WaitsRunOnRealTimeAndOutliveASceneLoad) {
    SdkRun sdk;
    sdk.UntilInitialized();
    Engine::ContentFiles::Override("scenes/next.json", "{}");
    Engine::Scenes::Load("next");
    // Stops scaled time. A wait that counted on it would never end, and neither list below would
    // fill.
    Engine::Time::SetScale(0);

    Lines ended;
    const auto runner = SdkRun::Resolve<IRoutineRunner>();
    runner->Run([&] { ended.emplace_back("delay"); }, 1);
    // Stopped as soon as it is started, so its action must not run when its half second is over.
    runner->Stop(runner->Run([&] { ended.emplace_back("stopped"); }, 0.5f));
    // The wait ends when the predicate turns true, in spite of the name. This one ends just after
    // the delay has filled the list at one second, long before its limit of 9.
    runner->Run(RoutineUtility::WaitWhile(
        9, [&] { return !ended.empty(); }, [&] { ended.emplace_back("condition"); }));
    // The predicate never turns true, so the limit of 2 seconds ends the wait, and the action runs
    // in that case too. It is absent at 1.9 seconds and present at 2.1.
    runner->Run(RoutineUtility::WaitWhile(
        2, [] { return false; }, [&] { ended.emplace_back("timeout"); }));
    sdk.Wait(1.9f);
    EXPECT_THAT(ended, ElementsAre("delay", "condition"));
    sdk.Wait(0.2f);
    EXPECT_THAT(ended, ElementsAre("delay", "condition", "timeout"));
}

TEST(SdkCoreServices, TellTheScreensChangesAndInsets) {
    SdkRun sdk;
    sdk.UntilInitialized();
    Lines changes;
    const auto screen = SdkRun::Resolve<IScreenOrientationService>();
    Testing::Listeners listeners;
    listeners.Hear(screen->OnOrientationChanged, [&](auto) { changes.emplace_back("turned"); });
    listeners.Hear(screen->OnScreenSizeChanged, [&](Engine::Vec2i size) { changes.push_back(std::to_string(size.x)); });

    // The first size changes the width but not the orientation, so only "600" is heard. The second
    // turns the screen, and the turn must be announced before the new size.
    for (const Engine::Vec2i& size : {Engine::Vec2i(600, 960), Engine::Vec2i(960, 600)}) {
        Engine::Screen::Resize(size);
        sdk.Step(2);
    }
    EXPECT_THAT(changes, ElementsAre("600", "turned", "960"));

    // The corners are measured from the bottom left of a 960 by 600 screen. Right is 960 - 940 =
    // 20, top is 600 - 590 = 10, and the left edge of 40.5 comes out as the whole number 40.
    Engine::Screen::SetSafeArea({{40.5f, 30}, {940, 590}});
    EXPECT_EQ(SdkRun::Resolve<ScreenUtility>()->GetScreenInsets().ToString(),
              "Top: 10, Right: 20, Bottom: 30, Left: 40");
}

} // namespace
} // namespace CorvunaSDK
