/*
 * Follows a reward from the press that asks for it to the coins, fuel or tickets it changes, with
 * the ad services scripted as JSON. Launch prepares Prefs and services, WinFirstLevel plays on to
 * the win screen, and WalletWhenPaid works out the expected total before the video starts.
 * Afterwards the tests compare the wallet, the Prefs and the journals of the providers. Some
 * reload the scene while the video is still running, to show that the payment does not depend on
 * the screen that asked.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "economy/energy/energy_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/ticket_in_app.h"
#include "economy/rewards/vorn_cvuna_helper.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_query.h"
#include "platform/prefs.h"
#include "screens/result/end_level_ui.h"
#include "screens/wallets/money_ui.h"
#include "sdk/core/settings/settings.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/autoplay/pilot.h"
#include "support/journal.h"
#include "support/stage.h"

namespace Game {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;
using Platform::Prefs;
using testing::ElementsAre;
using Util::RewardController;

/// Seconds in which a video has played to its end, closed, and waited for any late reward.
constexpr float kWholeVideo = 5;

// Everything is set before the game runs on to the build screen, so that ad requests made on the
// way already meet the scripted failures.
void Launch(Driver& game, int tickets, std::string_view services = "{}") {
    Prefs::SetInt("CorvunaGDPR", 1);
    Prefs::SetInt(TicketInApp::PrefsKey, tickets);
    game.SetServices(services);
    game.Until("build");
    game.Wait(1);
}

// Build and releases come from the same plan, so the ride fits the vehicle. It returns with
// NextButton on screen, which is where the callers need to start.
void WinFirstLevel(Driver& game) {
    const Plan plan = Plan::ForCurrentLevel();
    Mechanic(game).Build(plan.build);
    Ride(game, {plan.releases});
    game.Until("NextButton");
}

/// The wallet once the level just won has been paid `multiple` times.
int WalletWhenPaid(int multiple) {
    // The first payment is already in the wallet or pending when the win screen opens, so only
    // multiple - 1 payments are added. If both hold 200 together and the level paid 50, a triple
    // gives 200 + 2 * 50 = 300. Call it before pressing for the reward, since it reads live
    // values.
    return MoneyUI::Money() + Prefs::GetInt(MoneyUI::kPendingKey) + (multiple - 1) * EndLevelUI::AddedMoney;
}

/// The names of the events about the win screen's reward that a provider was sent.
Lines RewardEvents(const std::string& provider) {
    Lines events;
    for (const auto& call : ReadJournal(provider)) {
        // A call without a placement reads as an empty one and is skipped. ad_reward_needed is
        // dropped as well, so the expected lists need not mention it.
        const bool isOurs = call["properties"].value("placement", "") == "Reward_end_level";
        if (isOurs && call["event"] != "ad_reward_needed") events.push_back(call["event"]);
    }
    return events;
}

// One way the offer on the win screen can end. closesEarly presses the close button during the
// video, multiple is how many times the level's coins are paid in all, and events is the exact
// list, in order, that both providers must have received.
struct WinCase {
    const char* name;
    const char* services;
    int tickets;
    bool closesEarly;
    int multiple;
    Lines events;
};

/// Names the case, where gtest would print the bytes of the struct, padding and all.
void PrintTo(const WinCase& test, std::ostream* out) {
    *out << test.name;
}

class WinScreenReward : public testing::TestWithParam<WinCase> {};

TEST_P(WinScreenReward, PaysOnceAndLeavesItsJournal) {
    const WinCase& expected = GetParam();
    Driver game;
    Launch(game, expected.tickets, expected.services);
    WinFirstLevel(game);
    const int total = WalletWhenPaid(expected.multiple);
    // With nothing added, one payment and three would give the same total and the comparison would
    // prove nothing.
    ASSERT_GT(EndLevelUI::AddedMoney, 0);
    EXPECT_EQ(game.Sees("ResultScreen/Tickets"), expected.tickets > 0);

    // Taken while the button is still in view, so the press during the video can aim at the same
    // spot.
    const Vec2 next = *ScreenQuery::PressPoint(*Scenes::Find("NextButton"));
    game.Tap("TripleButton");
    if (expected.closesEarly) {
        game.Wait(0.5f);
        game.Tap(fmt::format("at:{},{}", next.x, next.y));
        game.Wait(1);
        EXPECT_EQ(game.State().phase, Phase::Result) << "the press went through the video";
        game.Tap("AdCloseButton");
    }
    // Leaves time for the video to close, the coins to arrive and the game to leave the result
    // screen without another press.
    game.Wait(2 * kWholeVideo);

    EXPECT_EQ(game.State().money, total);
    EXPECT_NE(game.State().phase, Phase::Result);
    EXPECT_EQ(game.State().errors, 0);
    EXPECT_EQ(RewardEvents("nimbo"), expected.events);
    EXPECT_EQ(RewardEvents("appmetrica"), expected.events);
    // Without a ticket the flag is set even when the video is skipped or fails; paying by ticket
    // leaves it at 0.
    EXPECT_EQ(Prefs::GetInt("RewardShowed"), expected.tickets == 0 ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt(TicketInApp::PrefsKey), std::max(0, expected.tickets - 1));
}

// A skipped video differs from a watched one only by the absence of ad_reward_full, and a failed
// one has no close event. The ticket row pays threefold although no video can load.
const WinCase kWinCases[] = {
    {"Watched",
     "{}",
     0,
     false,
     3,
     {"ad_reward_try_show", "ad_reward_show", "ad_reward_ilrd", "ad_reward_full", "ad_reward_close"}},
    {"Skipped", "{}", 0, true, 1, {"ad_reward_try_show", "ad_reward_show", "ad_reward_ilrd", "ad_reward_close"}},
    {"Failed", R"({"failures": {"ad_display": "Error"}})", 0, false, 1, {"ad_reward_try_show", "ad_reward_show_error"}},
    {"TicketWithoutFill", R"({"failures": {"ad_load": "NoFill"}})", 2, false, 3, {"use_ticket"}},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rewards, WinScreenReward, testing::ValuesIn(kWinCases),
                         [](const auto& test) { return test.param.name; });

TEST(Rewards, WithoutFillTheVideoButtonIsDeadAndTheGameGoesOn) {
    Driver game;
    Launch(game, 0, R"({"failures": {"ad_load": "NoFill"}})");
    WinFirstLevel(game);
    const int total = WalletWhenPaid(1);

    EXPECT_FALSE(Scenes::Find("TripleButton")->Get<Button>()->IsInteractable());
    game.Tap("NextButton");
    game.Wait(3);
    EXPECT_EQ(game.State().money, total);
    EXPECT_EQ(game.State().errors, 0);
}

TEST(Rewards, AVideoThatOutlastsTheWinScreenStillPays) {
    Driver game;
    Launch(game, 0);
    WinFirstLevel(game);
    const int total = WalletWhenPaid(3);
    // Held across the reload to tell the surviving helper from the copy that the new scene brings.
    const Ref<SDK::VornCvunaHelper> helper = SDK::VornCvunaHelper::Instance;

    game.Tap("TripleButton");
    // Removes the win screen that asked for the reward while its video is still open.
    Scenes::Reload();
    game.Wait(2 * kWholeVideo);
    EXPECT_EQ(game.State().money, total);
    EXPECT_EQ(game.State().errors, 0);
    EXPECT_EQ(Scenes::FindAll<SDK::VornCvunaHelper>().size(), 1u) << "the reloaded scene's copy removes itself";
    EXPECT_TRUE(helper && SDK::VornCvunaHelper::Instance == helper);
}

TEST(Rewards, AVideoThatOutlastsTheBuildScreenStillRefuels) {
    Driver game;
    Prefs::SetInt("CorvunaGDPR", 1);
    // Without fuel the start is refused, which is what brings up RefuelButton.
    Prefs::SetInt("LastEnergy", 0);
    OpenLevel(game, "meadow_02");
    Mechanic(game).BuildStarter();
    game.Tap("StartButton");
    game.Tap("RefuelButton");
    Scenes::Reload();
    game.Wait(2 * kWholeVideo);
    // No ride starts after the reload, so all ten points are still there.
    EXPECT_EQ(EnergyController::Energy(), 10);
    EXPECT_EQ(game.State().errors, 0);
}

TEST(Rewards, TicketsPayBeforeVideosAlsoWithoutAppMetrica) {
    Driver game;
    CorvunaSDK::Settings::Instance()->AnalyticsSettings().SetAppMetricaEnabled(false);
    Launch(game, 2);

    std::vector<bool> paidByTicket;
    // Two tickets meet three requests. The first two pay inside the call, before the game runs
    // another frame; the third has to wait for its video and reports false.
    for (int request = 0; request < 3; ++request) {
        RewardController::ShowReward("p", [&](bool byTicket) { paidByTicket.push_back(byTicket); });
    }
    EXPECT_THAT(paidByTicket, ElementsAre(true, true));
    game.Wait(kWholeVideo);
    EXPECT_THAT(paidByTicket, ElementsAre(true, true, false));
    EXPECT_EQ(ReadJournal("nimbo", "use_ticket").size(), 2);
    EXPECT_EQ(game.State().errors, 0);
}

TEST(Rewards, TheTicketWidgetsFollowTheCount) {
    const Stage stage;
    Stage::Spawn(R"({"base": "ui/canvas", "children": {
        "Offer": {"base": "ui/button_purple"},
        "Tickets": {"base": "ui/label", "components": {"TicketHider": {}, "TicketCountText": {}}}}})");
    const auto icon = Scenes::Find("Icon")->Get<Image>();
    // The widget has already hidden itself at zero tickets, so a search of active objects alone
    // would miss it.
    const auto tickets = Scenes::Find("Tickets", Inactive::Include);
    EXPECT_FALSE(tickets->IsActiveSelf());

    TicketInApp::AddTickets(2);
    TicketInApp::ConsumeTicket();
    EXPECT_TRUE(tickets->IsActiveSelf());
    EXPECT_EQ(tickets->Get<Label>()->Text(), "1");
    EXPECT_EQ(icon->GetSprite(), Assets::Load<Sprite>("sprites/ticket.svg"));

    TicketInApp::ConsumeTicket();
    // This one finds no ticket left, and the count must stay at 0 instead of going below it.
    TicketInApp::ConsumeTicket();
    EXPECT_EQ(TicketInApp::TicketsCount(), 0);
    EXPECT_FALSE(tickets->IsActiveSelf());
    EXPECT_EQ(icon->GetSprite(), Assets::Load<Sprite>("sprites/icon_video.svg"));
}

} // namespace
} // namespace Game
