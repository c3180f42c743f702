/*
 * Follows remote values from the bundled defaults through the fetch to the static getters. Each
 * test sets its defaults and the script of the services before the first frame, starts the SDK,
 * and then checks which of the two sources the getters answer from.
 */
#include "sdk/remote_config/remote_config_service.h"

#include "sdk/analytics/providers/firebase_analytics_service.h"
#include "sdk/sdk_run.h"
#include "support/listeners.h"

namespace CorvunaSDK {
namespace {

using Testing::SdkRun;
using Config = RemoteConfigService;

// The pairs are pasted as raw JSON objects, separated by commas, so a key can be listed twice on
// purpose. Call it before the run is created.
void SetDefaults(const std::string& pairs) {
    Engine::ContentFiles::Override("settings/RemoteConfigDefaults.json",
                                   R"({"type": "RemoteConfigDefaults", "_pairs": [)" + pairs + "]}");
}

TEST(RemoteConfig, ServerValuesReachTheGettersOnlyWhenActivated) {
    SetDefaults(R"({"Key": "step", "Value": "2"}, {"Key": "name", "Value": "kept"})");
    SdkRun sdk;
    sdk.SetServices(
        R"({"remote_config": {"step": "35", "flag": "True", "ratio": "0.25"}, "delays": {"remote_config": 2}})");
    std::vector<int64_t> announced;
    Testing::Listeners listeners;
    listeners.Hear(Config::OnInitialized, [&] { announced.push_back(Config::GetLong("step")); });
    // Before the first frame not even the default of 2 is loaded, so the getter gives an empty
    // string.
    EXPECT_EQ(Config::GetString("step"), "");

    sdk.StartQuietly();
    // Checks on every poll that the value changes together with the flag: 2 while the fetch is
    // under way, 35 once it is activated, and no mixture of the two.
    sdk.Until([] {
        EXPECT_EQ(Config::GetLong("step"), Config::IsInitialized() ? 35 : 2);
        return Config::IsInitialized();
    });
    EXPECT_TRUE(Config::GetBool("flag"));
    EXPECT_EQ(Config::GetDouble("ratio"), 0.25);
    EXPECT_EQ(Config::GetString("name"), "kept");
    // A value that does not parse as the type asked for gives zero or false and no error.
    EXPECT_EQ(Config::GetLong("ratio"), 0);
    EXPECT_FALSE(Config::GetBool("name"));

    // Signals readiness a second time. The wait of 3 seconds exceeds the fetch delay of 2, so a
    // second announcement would have shown up in the list.
    FirebaseAnalyticsService::OnFirebaseDependenciesReady();
    sdk.Wait(3);
    EXPECT_THAT(announced, testing::ElementsAre(35));
}

TEST(RemoteConfig, AThrottledFetchLeavesTheDefaults) {
    SetDefaults(R"({"Key": "step", "Value": "2"})");
    SdkRun sdk;
    sdk.SetServices(R"({"remote_config": {"step": "35"}, "failures": {"remote_config": "Throttled"}})");
    sdk.StartQuietly();
    EXPECT_EQ(Config::GetLong("step"), 2);
}

TEST(RemoteConfig, AGameThatStartedOfflineCanFetchLater) {
    SdkRun sdk;
    sdk.SetServices(R"({"network": false, "remote_config": {"step": "35"}})");
    sdk.StartQuietly();
    EXPECT_EQ(Config::Info().LastFetchStatus, Platform::Services::IFirebaseRemoteConfig::FetchStatus::Failure);

    // Nothing is fetched again merely by the network's return here; the test asks for it
    // explicitly.
    Platform::Device::SetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    const auto fetch = Config::FetchConfig();
    EXPECT_FALSE(fetch->IsDone);
    sdk.Until([&] { return fetch->IsDone; });
    // Gives the service one more frame after the fetch is done, before the flag and the value are
    // read.
    sdk.Step();
    EXPECT_TRUE(Config::IsInitialized());
    EXPECT_EQ(Config::GetLong("step"), 35);
}

TEST(RemoteConfig, ADefaultListedTwiceIsAContentFaultThatStopsNothing) {
    SetDefaults(R"({"Key": "step", "Value": "2"}, {"Key": "step", "Value": "3"})");
    SdkRun sdk;
    sdk.StartQuietly();
    // The fault is only logged, and the start goes on to the end.
    EXPECT_TRUE(Config::IsInitialized());
    EXPECT_THAT(sdk.Complaints, testing::Contains(testing::HasSubstr("the key \"step\" is listed twice")));
}

} // namespace
} // namespace CorvunaSDK
