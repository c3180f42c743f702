/*
 * Plays through the privacy window, the consent form and the in-app web view as a player would, by
 * waiting for buttons and tapping them. ConsentRun prepares the settings and service answers that
 * the tests share; they then step the run and look at the screen, the log and the stored values.
 * Tests that need the consent form or a finished start-up answer the privacy window first.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "platform/prefs.h"
#include "sdk/consent/corvuna_privacy_policy.h"
#include "sdk/consent/privacy/privacy_policy_service.h"
#include "sdk/consent/web/web_view.h"
#include "sdk/core/device/web_presenter.h"
#include "sdk/sdk_run.h"

namespace CorvunaSDK {
namespace {

using namespace Engine;
using Platform::Device;
using Platform::Prefs;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ConsentRun : public Testing::SdkRun {
public:
    // The settings are changed before anything is started, so that start-up already finds them.
    // The log level is set to Info so that the messages searched for in Log are kept.
    explicit ConsentRun(std::string_view services = R"({"consent_required": true})") {
        Settings().CoreSettings().SetPrivacyPolicyEnabled(true);
        Settings().CoreSettings().SetUseInAppWebPresenter(true);
        LoggingSettings::SetOverridenLogLevel(LogLevel::Info);
        SetServices(services);
    }

    // The button need not be there yet: it is waited for, with a limit of 5. The two steps after
    // the tap let the window react before the caller looks.
    void Answer(std::string_view button) {
        Until(button, 5);
        Tap(button);
        Step(2);
    }

    void Resize(Vec2i size) {
        Screen::Resize(size);
        Step(2);
    }

    static Rect RectOf(std::string_view name) { return Scenes::Find(name)->Get<RectTransform>()->ScreenRect(); }
};

TEST(PrivacyWindow, ComesBackInOtherWordsWhenConsentBecomesRequired) {
    ConsentRun run;
    // The plain policy was accepted earlier, yet the window returns; the new answer is kept under
    // a key of its own.
    Prefs::SetInt("CorvunaGDPR", 1);
    run.Until("AcceptButton");
    EXPECT_THAT(run.Text("Description"), StartsWith("To be consistent with data protection laws in the EU"));
    run.Answer("AcceptButton");
    EXPECT_EQ(Prefs::GetInt("CorvunaTcfGDPR"), 1);
    EXPECT_FALSE(run.Sees("AcceptButton"));
}

TEST(PrivacyWindow, DecidesAloneWithoutAConsentManagerAndTakesTheGamesWording) {
    ConsentRun run;
    run.Settings().PrivacyPolicySettings().SetUseAdMobConsentForm(false);
    PrivacyPolicyTexts texts;
    // Only the blank header is refused, with a complaint; the other texts are still taken.
    texts.FillTexts(" ", "Plain", "With form", "Privacy", "Terms", "Agreed", "");
    EXPECT_THAT(run.Complaints, ElementsAre(HasSubstr("Invalid text! Argument: header")));
    EXPECT_EQ(texts.DefaultToTcfDescription, "With form");
    run.Settings().PrivacyPolicySettings().SetPrivacyPolicyTexts(texts);

    run.Until("AcceptButton");
    // Consent is required, but with the form switched off the window uses the plain description,
    // not "With form".
    EXPECT_EQ(run.Text("Description"), "Plain");
    EXPECT_EQ(run.Text("AcceptButton"), "Agreed");
    run.Answer("AcceptButton");
    run.UntilInitialized();
    EXPECT_FALSE(CorvunaPrivacyPolicy::IsConsentFormAvailable());
}

TEST(PrivacyWindow, TurnsLandscapeAt481UnitsOfSafeArea) {
    ConsentRun run;
    run.Until("AcceptButton");
    // 800 pixels high makes two pixels a unit.
    run.Resize({962, 800});
    // 962 pixels are 481 units and 960 are 480, so the switch lies between these two sizes.
    EXPECT_TRUE(run.Sees("Landscape/AcceptButton") && !run.Sees("Portrait/AcceptButton"));
    run.Resize({960, 800});
    EXPECT_TRUE(run.Sees("Portrait/AcceptButton") && !run.Sees("Landscape/AcceptButton"));

    // Both are set before a step is run, so the layout sees them together. The safe area runs from
    // 200 to 1000, which is 800 pixels or 400 units: portrait, although the full 1000 pixels would
    // be wide enough. Its middle is at 600.
    Screen::Resize({1000, 800});
    Screen::SetSafeArea({{200, 0}, {1000, 800}});
    run.Step(2);
    EXPECT_TRUE(run.Sees("Portrait/AcceptButton"));
    EXPECT_NEAR(run.RectOf("Popup").Center().x, 600, 1);
}

class ConsentFailures : public testing::TestWithParam<const char*> {};

TEST_P(ConsentFailures, LeaveTheStartUpGoingAndReportNoChoice) {
    // Doubled braces come out of fmt as single ones, so the parameter consent_form gives
    // "failures": {"consent_form": "Error"}.
    ConsentRun run(fmt::format(R"({{"consent_required": true, "failures": {{"{}": "Error"}}}})", GetParam()));
    run.Answer("AcceptButton");
    run.Until(Corvuna::IsInitialized, 2);
    EXPECT_THAT(run.Log, Contains(HasSubstr("Message: Internal error.")));
    EXPECT_TRUE(Testing::ReadJournal("nimbo", "cmp_choice").empty());
    EXPECT_FALSE(Prefs::HasKey("Corvuna.Cmp.FormNum"));
}

// The parameter doubles as the test's name, so it has to keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Consent, ConsentFailures, testing::Values("consent_info", "consent_form", "consent_show"),
                         [](const auto& test) { return test.param; });

TEST(ConsentForm, ARequestThatShowsNoFormDoesNotBlockTheNextAndOnlyOneOpens) {
    ConsentRun run;
    int closed = 0;
    CorvunaPrivacyPolicy::OnConsentFormClosed.Subscribe(&run, [&closed] { ++closed; });
    run.Answer("AcceptButton");
    run.Answer("AgreeButton");
    run.UntilInitialized();

    Device::SetReachability(Platform::NetworkReachability::NotReachable);
    CorvunaPrivacyPolicy::ShowUpdateConsentForm();
    run.Wait(1);
    EXPECT_FALSE(run.Sees("RefuseButton"));

    Device::SetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    CorvunaPrivacyPolicy::ResetConsentFormStatus();
    // The first request opens the form and the second arrives while it is open, so one refusal is
    // enough to clear the screen.
    for (int request = 0; request < 2; ++request) {
        CorvunaPrivacyPolicy::ShowUpdateConsentForm();
        run.Wait(1);
    }
    EXPECT_FALSE(run.Sees("AgreeButton/Icon")) << "the earlier answer was forgotten";
    run.Answer("RefuseButton");
    EXPECT_FALSE(run.Sees("RefuseButton"));
    // One for the answer during start-up and one for this refusal; the request made without a
    // network closed nothing.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Prefs::GetInt("Corvuna.Cmp.FormNum"), 3);
}

TEST(WebView, ShowsOnePageAtATimeOverTheWholeScreen) {
    ConsentRun run;
    run.Until("AcceptButton");
    Testing::Lines heard;
    // The cast to a reference throws unless the presenter is a web view, which is why ConsentRun
    // asks for the in-app one.
    auto& view = dynamic_cast<IWebView&>(*Corvuna::WebPresenter());
    view.OnShowed.Subscribe(&run, [&heard] { heard.emplace_back("showed"); });
    view.OnClosed.Subscribe(&run, [&heard] { heard.emplace_back("closed"); });

    CorvunaPrivacyPolicy::ShowTermsOfUse();
    // Refused with a log line because the terms are still open; it raises no event either, as the
    // single "showed" at the end proves.
    CorvunaPrivacyPolicy::ShowPrivacyPolicy();
    EXPECT_THAT(run.Log,
                Contains(HasSubstr("Can't open url 'page:privacy_policy', cause web view already displayed!")));
    run.Resize({1200, 500});
    EXPECT_EQ(run.Text("Title"), "Terms of Use");
    EXPECT_NEAR(distance(run.RectOf("Frame").Size(), Vec2(1200, 500)), 0, 1);

    const float titleHeight = run.RectOf("Title").Size().y;
    run.Tap("ZoomIn");
    EXPECT_NEAR(run.RectOf("Title").Size().y, titleHeight * 1.2f, 1);

    run.Tap("AcceptButton");
    EXPECT_FALSE(Prefs::HasKey("CorvunaGDPR")) << "the page takes all input";
    EXPECT_EQ(run.Text("DoneButton"), "CLOSE");
    run.Answer("DoneButton");
    EXPECT_THAT(heard, ElementsAre("showed", "closed"));
}

TEST(WebView, OpensOnlyBundledPagesAndWebLinks) {
    ConsentRun run;
    run.Until("AcceptButton");
    for (const std::string url :
         {"", "page:missing", "page:../pages/terms_of_use", "file:///etc/passwd", "https://a b"}) {
        Corvuna::WebPresenter()->Show(url);
        run.Step(2);
        EXPECT_THAT(run.Log, Contains(HasSubstr("URL '" + url + "' load failed with status '404'")));
        EXPECT_FALSE(run.Sees("BrowserButton"));
        // Each error page has to be closed before the next address, as only one page is shown at a
        // time.
        run.Answer("DoneButton");
    }
    Corvuna::WebPresenter()->Show("https://example.com/policy");
    run.Until("BrowserButton", 1);
}

} // namespace
} // namespace CorvunaSDK
