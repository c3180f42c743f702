/*
 * Opens a page and then the consent form over a running banner, and checks that banners and
 * interstitials are withheld meanwhile, whereas rewarded videos stay available.
 */
#include "sdk/ads/ads_run.h"
#include "sdk/consent/corvuna_privacy_policy.h"

namespace CorvunaSDK {
namespace {

using namespace Testing;
using Ads = CorvunaAdvertising;

TEST(AdMediator, BannersAndInterstitialsWaitWhileAPageOrTheConsentFormIsOpen) {
    AdsRun sdk;
    AdsRun::Settings().CoreSettings().SetPrivacyPolicyEnabled(true);
    AdsRun::Settings().CoreSettings().SetUseInAppWebPresenter(true);
    sdk.SetServices(R"({"consent_required": true})");
    // The buttons come one after the other, so each is awaited before it is tapped.
    for (const char* button : {"AcceptButton", "AgreeButton"}) {
        sdk.Until(button);
        sdk.Tap(button);
    }
    sdk.StartQuietly();
    EXPECT_EQ(AdsRun::Calls("applovin", "setHasUserConsent").at(0)["value"], false);
    Ads::DisplayBanner("p");
    sdk.Until("AdBanner");

    for (const auto& [open, closeButton] : {std::pair(&CorvunaPrivacyPolicy::ShowPrivacyPolicy, "DoneButton"),
                                            std::pair(&CorvunaPrivacyPolicy::ShowUpdateConsentForm, "RefuseButton")}) {
        SCOPED_TRACE(closeButton);
        open();
        sdk.Until(closeButton);
        sdk.Wait(0.5f);
        EXPECT_FALSE(Ads::IsAdAvailable(AdType::Banner, "p"));
        EXPECT_FALSE(Ads::IsAdAvailable(AdType::Interstitial, "p"));
        EXPECT_TRUE(AdsRun::HasVideo());

        sdk.Tap(closeButton);
        // DisplayBanner is not called again: closing the page must be enough to bring the banner
        // back.
        sdk.Until("AdBanner", 2);
        EXPECT_TRUE(Ads::IsAdAvailable(AdType::Interstitial, "p"));
    }
}

} // namespace
} // namespace CorvunaSDK
