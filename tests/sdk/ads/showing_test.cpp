/*
 * Follows ads from the request to the answer, noting facade events and callback results in one
 * list, Heard, so that their order can be checked. The services are scripted through the JSON
 * given to Start, and a tap on AdCloseButton ends an ad early. Later tests cover what an open ad
 * does to input, to other requests and to the banner, which steps aside and comes back unless
 * something hides it.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "platform/prefs.h"
#include "screens/hud/banner_hider.h"
#include "sdk/ads/ads_run.h"

namespace CorvunaSDK {
namespace {

using namespace Testing;
using Ads = CorvunaAdvertising;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct VideoCase {
    const char* name;
    const char* services;
    bool closesEarly;
    // Events and the callback's result in order of arrival; Success, Skip and Error are results.
    Lines heard;
};

/// Names the case, where gtest would print the bytes of the struct, padding and all.
void PrintTo(const VideoCase& test, std::ostream* out) {
    *out << test.name;
}

class VideoEndings : public testing::TestWithParam<VideoCase> {};

TEST_P(VideoEndings, TheCallerHearsOnceAndTheNextVideoIsReady) {
    AdsRun sdk;
    sdk.Start(GetParam().services);
    // Followed only after the start, so the "loaded" in each list is the next video's and not the
    // first one's.
    sdk.FollowEvents();

    Ads::ShowRewardVideo("p", sdk.Listener());
    sdk.Wait(1);
    if (GetParam().closesEarly) sdk.Tap("AdCloseButton");
    sdk.Wait(AdsRun::kWholeVideo);

    EXPECT_EQ(sdk.Heard, GetParam().heard);
    EXPECT_FALSE(sdk.Sees("AdCloseButton"));
    EXPECT_TRUE(AdsRun::HasVideo());
    EXPECT_THAT(sdk.Complaints, IsEmpty());
}

// A reward delayed by 0.4 still makes Success and is announced before the closing; at 0.7 the
// caller has already heard Skip, and the event follows on its own. When the display fails, the
// result comes before the "failed" event, whereas after a closing it comes behind "closed".
const VideoCase kVideoCases[] = {
    {"Watched", "{}", false, {"try", "opened", "rewarded", "closed", "Success", "loaded"}},
    {"ClosedEarly", "{}", true, {"try", "opened", "closed", "Skip", "loaded"}},
    {"FailsToDisplay", R"({"failures": {"ad_display": "Error"}})", false, {"try", "Error", "failed", "loaded"}},
    {"RewardJustInTime",
     R"({"delays": {"ad_reward": 0.4}})",
     false,
     {"try", "opened", "rewarded", "closed", "Success", "loaded"}},
    {"RewardTooLate",
     R"({"delays": {"ad_reward": 0.7}})",
     false,
     {"try", "opened", "closed", "Skip", "loaded", "rewarded"}},
    {"RewardLost", R"({"failures": {"ad_reward": "Lost"}})", false, {"try", "opened", "closed", "Skip", "loaded"}},
};

INSTANTIATE_TEST_SUITE_P(Ads, VideoEndings, testing::ValuesIn(kVideoCases),
                         [](const auto& test) { return test.param.name; });

TEST(AdShowing, ARewardThatCameTooLateDoesNotPayForTheNextVideo) {
    AdsRun sdk;
    sdk.Start(R"({"delays": {"ad_reward": 0.7}})");
    Ads::ShowRewardVideo("p");
    sdk.Wait(AdsRun::kWholeVideo);

    // Closed after one second, this video earns nothing; Success here would mean that the first
    // video's late reward had been kept.
    Ads::ShowRewardVideo("p", sdk.Listener());
    sdk.Wait(1);
    sdk.Tap("AdCloseButton");
    sdk.Wait(1);
    EXPECT_THAT(sdk.Heard, ElementsAre("Skip"));
}

TEST(AdShowing, AFullScreenAdTakesAllInputRefusesOthersAndOutlastsItsScene) {
    AdsRun sdk;
    sdk.Start();
    Ads::ShowRewardVideo("first", sdk.Listener());
    sdk.Wait(0.5f);
    // Both are refused while the first video plays, so their NotAvailable comes ahead of its
    // Success, and the placement stays "first".
    Ads::ShowRewardVideo("second", sdk.Listener());
    Ads::ShowInterstitialVideo("third", sdk.Listener());
    EXPECT_EQ(Ads::RewardPlacement(), "first");

    Engine::ContentFiles::Override("scenes/empty.json", "{}");
    Engine::Scenes::Load("empty");
    // The press counts as a click on the ad, but the game's input must not see it.
    sdk.Press("AdPicture");
    EXPECT_FALSE(Engine::Input::IsHeld());
    sdk.Release();
    EXPECT_TRUE(Ads::IsVideoAdsShowing());

    sdk.Wait(AdsRun::kWholeVideo);
    EXPECT_THAT(sdk.Heard, ElementsAre("NotAvailable", "NotAvailable", "Success"));
    EXPECT_EQ(AdsRun::Sent("ad_reward_click"), 1);
    sdk.Press();
    EXPECT_TRUE(Engine::Input::IsHeld());
}

TEST(AdShowing, AnInterstitialCanFollowAVideoAtOnceAndCountsAsWatchedWhenClosed) {
    AdsRun sdk;
    sdk.Start();
    Ads::OnAdClosed.Subscribe(&sdk, [&](AdType type) {
        // Without this guard the interstitial's own closing would ask for another.
        if (type == AdType::Interstitial) return;
        Ads::ShowInterstitialVideo("next", sdk.Listener());
    });
    Ads::ShowRewardVideo("p", sdk.Listener());
    sdk.Wait(1);
    sdk.Tap("AdCloseButton");
    sdk.Wait(AdsRun::kWholeVideo);
    // The interstitial stays open until it is tapped away, so after the wait only the video's Skip
    // has been heard.
    EXPECT_THAT(sdk.Heard, ElementsAre("Skip"));

    sdk.Tap("AdCloseButton");
    sdk.Wait(0.5f);
    EXPECT_THAT(sdk.Heard, ElementsAre("Skip", "Success"));
    EXPECT_EQ(Platform::Prefs::GetInt("Corvuna.InterstitialVideoCount"), 1);
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::Interstitial, "next"));
}

TEST(AdShowing, WithoutTheModuleARequestIsLoggedAndNeverAnswered) {
    AdsRun sdk;
    AdsRun::Settings().CoreSettings().SetAdvertisingEnabled(false);
    sdk.Start();
    Ads::ShowRewardVideo("p", sdk.Listener());
    Ads::LockAd(AdType::Banner, "quiet");
    sdk.Wait(1);

    EXPECT_THAT(sdk.Heard, IsEmpty());
    EXPECT_THAT(sdk.Complaints, ElementsAre(HasSubstr("Advertising not initialised.")));
    EXPECT_FALSE(AdsRun::HasVideo());
    EXPECT_THAT(ReadJournal("applovin"), IsEmpty());
}

TEST(AdBanner, OpensOnceLoadedAndMakesWayForVideosAndLocksUntilItIsHidden) {
    AdsRun sdk;
    sdk.Start(R"({"delays": {"ad_load": 0.3}})");
    Ads::DisplayBanner("menu", sdk.Listener());
    sdk.Wait(0.2f);
    EXPECT_THAT(sdk.Heard, IsEmpty());
    EXPECT_FALSE(sdk.Sees("AdBanner"));
    sdk.Wait(0.5f);
    ASSERT_TRUE(sdk.Sees("AdBanner"));
    EXPECT_NEAR(Engine::Scenes::Find("AdBanner")->Get<Engine::RectTransform>()->ScreenRect().min.y, 0, 0.5f);

    Ads::ShowRewardVideo("p");
    sdk.Wait(1);
    EXPECT_FALSE(Engine::Scenes::Find("AdBanner"));
    sdk.Wait(AdsRun::kWholeVideo);
    EXPECT_TRUE(sdk.Sees("AdBanner"));

    Ads::LockAd(AdType::Banner, "twice");
    Ads::LockAd(AdType::Banner, "twice");
    Ads::UnlockAd(AdType::Banner, "twice");
    // Locks are counted by name: two under "twice" need two unlocks, and an unlock under a name
    // that holds none does not lift another's.
    Ads::UnlockAd(AdType::Banner, "never locked");
    sdk.Step();
    EXPECT_FALSE(sdk.Sees("AdBanner"));
    Ads::UnlockAd(AdType::Banner, "twice");
    sdk.Step();
    EXPECT_TRUE(sdk.Sees("AdBanner"));

    Engine::SceneObject::Create("Screen")->Add<Game::BannerHider>();
    Ads::ShowRewardVideo("p");
    sdk.Wait(AdsRun::kWholeVideo);
    EXPECT_FALSE(sdk.Sees("AdBanner"));

    Lines visibility;
    for (const auto& event : ReadJournal("nimbo", "ad_banner_visible")) {
        visibility.push_back(event["properties"]["visible"]);
    }
    // On when loaded, off and on around the video, off and on around the locks, then off for the
    // last video, after which BannerHider keeps it hidden. All of this takes one request and one
    // Success.
    EXPECT_THAT(visibility, ElementsAre("on", "off", "on", "off", "on", "off"));
    EXPECT_THAT(sdk.Heard, ElementsAre("Success"));
    EXPECT_EQ(AdsRun::Sent("ad_banner_request"), 1);
    EXPECT_EQ(AdsRun::Sent("ad_banner_ilrd"), 1);
}

TEST(AdBanner, ComesBackWhenTheVideoThatHidItFailsToDisplay) {
    AdsRun sdk;
    sdk.Start(R"({"failures": {"ad_display": "Error"}})");
    Ads::DisplayBanner("menu");
    sdk.Until("AdBanner");
    Ads::ShowRewardVideo("p");
    sdk.Wait(0.5f);
    EXPECT_TRUE(sdk.Sees("AdBanner"));
}

} // namespace
} // namespace CorvunaSDK
