/*
 * Calls the analytics service for ads by hand and compares, provider by provider, the events that
 * come out. Start brings up the SDK and hands over the service, so prefs and settings a test
 * depends on are set before it. NewEvents gives what a provider received since it was last asked,
 * which lets a test empty the list before a step it wants to watch alone. The running numbers,
 * retries and totals in the expected texts come from the service, not from the ad.
 */
#include "platform/prefs.h"
#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/analytics/common_events.h"
#include "sdk/sdk_run.h"

namespace CorvunaSDK {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class AdEvents : public testing::Test {
protected:
    IAnalyticsAdsService& Start() {
        sdk.StartQuietly();
        return *SdkRun::Resolve<IAnalyticsAdsService>();
    }

    // Error and revenue are filled in for every ad, so the same one can be passed to different
    // reports and the expected texts show which fields each event picks.
    static AbstractAdActionParams Ad(AdType type) {
        AbstractAdActionParams ad;
        ad.AdType = type;
        ad.MediationName = "AppLovin";
        ad.AdNetworkName = "net";
        ad.AdFormatName = "FMT";
        ad.Placement = "p";
        ad.CreativeId = "c";
        ad.SetError(204, "no fill");
        ad.SetRevenue(0.0123);
        ad.ImpressionParameters.Set("revenue", ad.Revenue());
        return ad;
    }

    SdkRun sdk;
};

TEST_F(AdEvents, ARewardedVideosLifeIsNumberedAndItsRevenueReachesTheOthers) {
    IAnalyticsAdsService& ads = Start();
    using I = IAnalyticsAds;
    // The pointers are to members of the base interface and are called on the service derived from
    // it.
    for (const auto report : {&I::SendAdRequested, &I::SendAdLoadFailed, &I::SendAdLoadFailed, &I::SendAdLoaded,
                              &I::SendAdTryShow, &I::SendAdShowFailed, &I::SendAdShow, &I::SendAdImpressionReceived,
                              &I::SendAdClicked, &I::SendAdFullyWatched, &I::SendAdClosed, &I::SendAdRequested}) {
        (ads.*report)(Ad(AdType::RewardedVideo));
    }

    // A request raises num, and retry counts the failures since: the request has 0, the two
    // failures carry 0 and 1, and the load 2. The next request starts again with num 2 and retry
    // 0.
    const Lines expected{
        R"(ad_reward_request {"med":"AppLovin","num":1,"retry":0})",
        R"(ad_reward_response_error {"med":"AppLovin","num":1,"retry":0,"errcode":204,"errtext":"no fill"})",
        R"(ad_reward_response_error {"med":"AppLovin","num":1,"retry":1,"errcode":204,"errtext":"no fill"})",
        R"(ad_reward_response {"med":"AppLovin","num":1,"retry":2,"ad_network":"net","creative_id":"c"})",
        R"(ad_reward_try_show {"med":"AppLovin","num":1,"placement":"p","creative_id":"c"})",
        R"(ad_reward_show_error {"med":"AppLovin","num":1,"placement":"p","errcode":204,"errtext":"no fill","creative_id":"c"})",
        R"(ad_reward_show {"med":"AppLovin","num":1,"placement":"p","creative_id":"c"})",
        R"(ad_reward_ilrd {"med":"AppLovin","revenue":0.0123,"num":1,"creative_id":"c"})",
        R"(ad_reward_click {"med":"AppLovin","num":1,"placement":"p","creative_id":"c"})",
        R"(ad_reward_full {"med":"AppLovin","num":1,"placement":"p","creative_id":"c"})",
        R"(ad_reward_close {"med":"AppLovin","num":1,"placement":"p","creative_id":"c"})",
        R"(ad_reward_request {"med":"AppLovin","num":2,"retry":0})",
    };
    EXPECT_EQ(sdk.NewEvents("nimbo"), expected);
    EXPECT_EQ(sdk.NewEvents("appmetrica"), expected);

    // Out of the twelve reports Firebase gets the impression alone, twice, under different names
    // with the same properties.
    const std::string impression =
        R"({"ad_platform":"AppLovin","ad_source":"net","ad_unit_name":"video","ad_format":"FMT","currency":"USD","value":0.0123})";
    EXPECT_THAT(sdk.NewEvents("firebase"),
                ElementsAre("ad_impression " + impression, "custom_ad_impression " + impression));
    // Here the mediation goes by AppLovinMax, not by the name in the ad.
    EXPECT_EQ(ReadJournal("appsflyer").back()["properties"].dump(),
              R"({"network":"net","mediation":"AppLovinMax","revenue":0.0123,"currency":"USD"})");
}

TEST_F(AdEvents, ABannerIsNumberedByItsLoads) {
    IAnalyticsAdsService& ads = Start();
    using I = IAnalyticsAds;
    // SendAdNeeded and SendAdTryShow leave no event in nimbo for a banner. A load, not a request,
    // raises num: the first has num 1 with retry 1 after one failure, the second num 2 with retry
    // 0, and the impression takes the 2. SendAdShow and SendAdClosed both turn into
    // ad_banner_visible, on and off.
    for (const auto report :
         {&I::SendAdNeeded, &I::SendAdTryShow, &I::SendAdRequested, &I::SendAdLoadFailed, &I::SendAdLoaded,
          &I::SendAdShow, &I::SendAdLoaded, &I::SendAdImpressionReceived, &I::SendAdClosed}) {
        (ads.*report)(Ad(AdType::Banner));
    }
    EXPECT_THAT(sdk.NewEvents("nimbo"),
                ElementsAre(R"(ad_banner_request {"med":"AppLovin"})", StartsWith("ad_banner_response_error "),
                            StartsWith(R"(ad_banner_response {"med":"AppLovin","num":1,"retry":1,)"),
                            R"(ad_banner_visible {"med":"AppLovin","visible":"on","placement":"p"})",
                            StartsWith(R"(ad_banner_response {"med":"AppLovin","num":2,"retry":0,)"),
                            R"(ad_banner_ilrd {"med":"AppLovin","revenue":0.0123,"num":2,"creative_id":"c"})",
                            R"(ad_banner_visible {"med":"AppLovin","visible":"off","placement":"p"})"));
}

TEST_F(AdEvents, AnUnchangedAvailabilityIsReportedAgainOnlyAfterADelayOrAGameEvent) {
    IAnalyticsAdsService& ads = Start();
    const auto isReported = [&](IAdActionParams& ad) {
        // Drops what came before, so that only this call's event is counted.
        sdk.NewEvents("appmetrica");
        ads.SendAdNeeded(ad);
        return !sdk.NewEvents("appmetrica").empty();
    };
    auto video = Ad(AdType::RewardedVideo);
    const auto interstitial = Ad(AdType::Interstitial);

    EXPECT_TRUE(isReported(video));
    EXPECT_TRUE(isReported(interstitial));
    // Counted from the first reports at 0, the interstitial is silent at 14 and reported at 16,
    // the video silent at 59 and reported at 61. Each kind thus has its own delay.
    sdk.Wait(14);
    EXPECT_FALSE(isReported(interstitial));
    sdk.Wait(2);
    EXPECT_TRUE(isReported(interstitial));
    sdk.Wait(43);
    EXPECT_FALSE(isReported(video));
    sdk.Wait(2);
    EXPECT_TRUE(isReported(video));

    // A screen event or a new placement ends the wait at once; the change to NotAvailable then
    // gives ad_in_cache 0.
    CommonEvents::SendScreenShow("map");
    EXPECT_TRUE(isReported(video));
    video.Placement = "other";
    EXPECT_TRUE(isReported(video));
    video.ActionResultType = AdActionResultType::NotAvailable;
    ads.SendAdNeeded(video);
    EXPECT_THAT(sdk.NewEvents("appmetrica"),
                ElementsAre(R"(ad_reward_needed {"med":"AppLovin","num":1,"ad_in_cache":0,"placement":"other"})"));
}

TEST_F(AdEvents, FullViewMilestonesCountAcrossRuns) {
    Platform::Prefs::SetInt("Corvuna.RewardedVideoCount", 4);
    IAnalyticsAdsService& ads = Start();
    for (int view = 0; view < 20; ++view) {
        ads.SendAdFullyWatched(Ad(AdType::RewardedVideo));
        ads.SendAdFullyWatched(Ad(AdType::Interstitial));
    }

    // With 4 views stored, the first rewarded view is already the fifth, so its milestone leads.
    // The totals end at 24 and 20, yet the rewarded video has no milestone beyond 10 and the
    // interstitial none beyond 15.
    const Lines milestones{"af_ad_reward5 {}", "af_ad_interstitial5 {}", "af_ad_reward10 {}", "af_ad_interstitial10 {}",
                           "af_ad_interstitial15 {}"};
    EXPECT_EQ(sdk.NewEvents("firebase"), milestones);
    EXPECT_EQ(sdk.NewEvents("appsflyer"), milestones);
    // Nimbo hears neither of the milestones nor of the interstitial's views.
    EXPECT_THAT(sdk.NewEvents("nimbo"), testing::Each(StartsWith("ad_reward_full ")));
    EXPECT_EQ(Platform::Prefs::GetInt("Corvuna.RewardedVideoCount"), 24);
    EXPECT_EQ(Platform::Prefs::GetInt("Corvuna.InterstitialVideoCount"), 20);
}

TEST_F(AdEvents, OnlyFirebaseHearsOfAKindThatIsSwitchedOff) {
    SdkRun::Settings().AdvertisingSettings().SetSupportedAdModules(AdType::RewardedVideo);
    Start().SendAdImpressionReceived(Ad(AdType::Banner));
    EXPECT_EQ(sdk.NewEvents("firebase").size(), 2);
    EXPECT_THAT(sdk.NewEvents("nimbo"), IsEmpty());
    // An impression passed on to AppsFlyer would be the last entry in its journal.
    EXPECT_NE(SdkRun::Column("appsflyer", "call").back(), "logAdRevenue");
}

TEST_F(AdEvents, MediationStartsAndPreBidsAreReported) {
    IAnalyticsAdsService& ads = Start();
    // The 1.5 is the time, written out as a string; 3 and "late" are the error, which only the
    // failed response carries. The type pair is appended last in each event.
    const CustomAdapterRequestAdData bid{"M", "A", AdType::Interstitial, 1.5f, 3, "late", {{"type", "Video"}}};
    ads.SendMediationInit("M", "1.2");
    ads.SendMediationInitSuccess("M");
    ads.SendMediationInitFail("M");
    ads.SendCustomAdapterAdRequestStart(bid);
    ads.SendCustomAdapterAdRequestSuccess(bid);
    ads.SendCustomAdapterAdRequestFail(bid);
    ads.SendCustomAdapterAdRequestTimeout(bid);

    const Lines expected{
        R"(med_sdk_init {"med":"M","ver":"1.2"})",
        R"(med_sdk_init_success {"med":"M"})",
        R"(med_sdk_init_error {"med":"M"})",
        R"(custom_ad_inter_request {"med":"M","adapter":"A","type":"Video"})",
        R"(custom_ad_inter_response {"med":"M","adapter":"A","time":"1.5","type":"Video"})",
        R"(custom_ad_inter_response_error {"med":"M","adapter":"A","errcode":3,"errtext":"late","time":"1.5","type":"Video"})",
        R"(custom_ad_inter_response_timeout {"med":"M","adapter":"A","time":"1.5","type":"Video"})",
    };
    EXPECT_EQ(sdk.NewEvents("nimbo"), expected);
}

} // namespace
} // namespace CorvunaSDK
