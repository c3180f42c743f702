/*
 * Checks when ads are loaded, retried and reported, by scripting the services with JSON and
 * reading back the journals of what they were told. Failures and delays are set before the SDK
 * starts, while SetOnline switches the network in mid-run. ReloadDelays turns failed loads into
 * waiting times, and the PreBids cases time the first load against the bids that precede it.
 */
#include "engine/core/time.h"
#include "sdk/ads/ads_run.h"
#include "sdk/ads/advertising_manager.h"

namespace CorvunaSDK {
namespace {

using namespace Testing;
using Ads = CorvunaAdvertising;
using Engine::Time;
using Platform::Device;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

void SetOnline(bool isOnline) {
    using enum Platform::NetworkReachability;
    Device::SetReachability(isOnline ? ReachableViaLocalAreaNetwork : NotReachable);
}

/// The whole seconds between the next `count` + 1 failed loads of a video.
std::vector<int> ReloadDelays(AdsRun& sdk, size_t count) {
    // A wait needs two failures, so count + 1 of them are collected. Failures at 10.0, 12.1 and
    // 16.2 give 2 and 4, as the cast drops the fraction. The advertising manager is used right
    // away, so the SDK has to be started first.
    std::vector<double> failedAt;
    auto& responded = Ads::AdvertisingManager()->OnAdRespond;
    responded.Subscribe(&sdk, [&](IAdActionParams& action) {
        const bool hasFailed = action.ActionResultType == AdActionResultType::Error;
        if (hasFailed && action.AdType == AdType::RewardedVideo) failedAt.push_back(Time::RealTime());
    });
    sdk.Until([&] { return failedAt.size() > count; }, 300);
    // The handler refers to failedAt on this stack frame, so it must be gone before the function
    // returns.
    responded.Unsubscribe(&sdk);

    std::vector<int> delays;
    for (size_t i = 1; i < failedAt.size(); ++i) delays.push_back(static_cast<int>(failedAt[i] - failedAt[i - 1]));
    return delays;
}

TEST(AdLoading, WithoutFillTheReloadDelayDoublesUpTo64Seconds) {
    AdsRun sdk;
    sdk.Start(R"({"failures": {"ad_load": "NoFill"}, "delays": {"prebid": 1}})");
    EXPECT_THAT(ReloadDelays(sdk, 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    Ads::ShowRewardVideo("p", sdk.Listener());
    EXPECT_THAT(sdk.Heard, ElementsAre("NotAvailable"));
    EXPECT_EQ(ReadJournal("nimbo", "ad_reward_response_error").back()["properties"]["errtext"], "No fill");
    // The pre-bid is asked for once, not again with each reload.
    EXPECT_EQ(AdsRun::Sent("custom_ad_reward_request"), 1);
}

TEST(AdLoading, ASuccessfulLoadStartsTheDelaysOver) {
    AdsRun sdk;
    sdk.Start();
    for (int outage = 0; outage < 2; ++outage) {
        // Showing the ready video uses it up, so the next load falls into the outage. Without a
        // reset by the successful load, the second outage would go on from 8 instead of starting
        // at 2.
        Ads::ShowRewardVideo("p");
        SetOnline(false);
        EXPECT_THAT(ReloadDelays(sdk, 2), ElementsAre(2, 4));
        SetOnline(true);
        sdk.Until(AdsRun::HasVideo);
    }
}

TEST(AdLoading, AnOfflineStartDoesNotWaitAndAdsComeWithTheNetwork) {
    AdsRun sdk;
    sdk.Start(R"({"network": false})");
    Ads::ShowRewardVideo("p", sdk.Listener());
    EXPECT_THAT(sdk.Heard, ElementsAre("NoInternet"));

    SetOnline(true);
    sdk.Until(AdsRun::HasVideo, 2);
    EXPECT_EQ(AdsRun::Sent("med_sdk_init"), 1);
    EXPECT_EQ(AdsRun::Sent("med_sdk_init_success"), 0);
}

TEST(AdLoading, AMediationThatFailsToStartIsReportedAndLoadsNothing) {
    AdsRun sdk;
    sdk.Start(R"({"failures": {"ad_sdk": "Error"}})");
    Ads::ShowRewardVideo("p", sdk.Listener());
    Ads::ValidateIntegration();

    EXPECT_THAT(sdk.Heard, ElementsAre("NotAvailable"));
    EXPECT_EQ(AdsRun::Sent("med_sdk_init_error"), 1);
    EXPECT_THAT(AdsRun::Calls("applovin", "load"), IsEmpty());
    EXPECT_THAT(sdk.Complaints, Contains(HasSubstr("Empty list of available advertising services!")));
}

TEST(AdLoading, OnlyTheEnabledKindsStartAndTheyNeedNoAnalytics) {
    AdsRun sdk;
    // Two bits for two kinds: the ad units below show them to be the rewarded video and the
    // banner, which leaves the interstitial out.
    AdsRun::Settings().AdvertisingSettings().SetSupportedAdModules(AdType{0b101});
    AdsRun::Settings().CoreSettings().SetAnalyticsEnabled(false);
    sdk.Start();

    EXPECT_EQ(AdsRun::Calls("applovin", "initialize").at(0)["ad_units"], "placeholder-rewarded,placeholder-banner");
    EXPECT_EQ(AdsRun::Calls("applovin", "setHasUserConsent").at(0)["value"], true);
    EXPECT_TRUE(AdsRun::HasVideo());
    EXPECT_FALSE(Ads::IsAdAvailable(AdType::Interstitial, "p"));
    for (const auto& call : ReadJournal("applovin")) EXPECT_THAT(call.dump(), Not(HasSubstr("PLACEHOLDER")));
}

struct BidCase {
    const char* name;
    const char* services;
    int videoWait, interstitialWait; ///< Whole seconds until the first ad is loaded.
    Lines interstitialReports;
    Lines keysHandedToMax; ///< For the rewarded video.
};

/// Names the case, where gtest would print the bytes of the struct, padding and all.
void PrintTo(const BidCase& test, std::ostream* out) {
    *out << test.name;
}

class PreBids : public testing::TestWithParam<BidCase> {};

TEST_P(PreBids, HoldTheFirstLoadBackUntilTheyEndAndAreReportedOnce) {
    AdsRun sdk;
    sdk.SetServices(GetParam().services);
    sdk.UntilInitialized();
    const double start = Time::RealTime();
    sdk.Until(AdsRun::HasVideo);
    EXPECT_EQ(std::lround(Time::RealTime() - start), GetParam().videoWait);
    sdk.Until([] { return Ads::IsAdAvailable(AdType::Interstitial, "p"); });
    EXPECT_EQ(std::lround(Time::RealTime() - start), GetParam().interstitialWait);
    // Long enough for the Late case: its bids take 20, so the interstitial's second one, asked for
    // at 15, answers at 35, and this wait ends at 40. Neither late answer may add a report.
    sdk.Wait(10);

    Lines reports, keys;
    const std::string prefix = "custom_ad_inter_";
    for (const auto& line : ReadJournal("nimbo")) {
        const std::string event = line["event"];
        if (!event.starts_with(prefix)) continue;
        reports.push_back(line["properties"]["type"].get<std::string>() + " " + event.substr(prefix.size()));
    }
    for (const auto& call : AdsRun::Calls("applovin", "setLocalExtraParameter")) {
        if (call["ad_unit"] == "placeholder-rewarded" && call["value"] != "") keys.push_back(call["key"]);
    }
    EXPECT_EQ(reports, GetParam().interstitialReports);
    EXPECT_EQ(keys, GetParam().keysHandedToMax);
}

// Defined ahead of the table, which copies it during static initialization.
const Lines kTimedOut{"Video request", "Video response_timeout", "Static request", "Static response_timeout"};

// The interstitial asks for Video and, failing that, for Static, so its waits add up: NoBid takes
// 2 + 2 = 4, and unanswered requests give up after 15 each, 30 in all. The rewarded video waits
// for one request. In Late its answer comes after the load, yet the key is still handed over.
const BidCase kBidCases[] = {
    {"Bid", R"({"delays": {"prebid": 2}})", 2, 2, {"Video request", "Video response"}, {"amazon_ad_response"}},
    {"NoBid",
     R"({"delays": {"prebid": 2}, "failures": {"prebid": "NoBid"}})",
     2,
     4,
     {"Video request", "Video response_error", "Static request", "Static response_error"},
     {"amazon_ad_error"}},
    {"Silent", R"({"failures": {"prebid": "Silent"}})", 15, 30, kTimedOut, {}},
    {"Late", R"({"delays": {"prebid": 20}})", 15, 30, kTimedOut, {"amazon_ad_response"}},
};

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Ads, PreBids, testing::ValuesIn(kBidCases), [](const auto& test) { return test.param.name; });

} // namespace
} // namespace CorvunaSDK
