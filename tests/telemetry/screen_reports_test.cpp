/*
 * Drives the game or calls its code directly, then compares the telemetry events in the journal
 * with what was done. The screen tests share a fixture that turns new Nimbo reports into a short
 * trail of steps, and a cursor makes each reading start where the last one ended. That is why they
 * read the trail once after opening the level and drop the result. The two progress tests need no
 * trail: they look up events by name and check amounts and repeats.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/rewards/ticket_in_app.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "screens/build/money_reward.h"
#include "screens/wallets/gem_ui.h"
#include "screens/wallets/money_ui.h"
#include "support/autoplay/autoplay.h"
#include "support/stage.h"
#include "telemetry/sent_events.h"
#include "telemetry/window_anal.h"
#include "telemetry/window_reporters.h"

namespace Testing {
namespace {

using namespace Game;
using Json = nlohmann::ordered_json;

class ScreenReports : public testing::Test {
protected:
    /// The screens shown, and each action as "screen:action", since the last call.
    std::string Trail() {
        // The whole journal is read again, but `_read` skips what an earlier call told. Events
        // without a screen are left out yet still move the cursor on. A report with an action
        // gives "build:start", one without gives "build".
        std::vector<std::string> steps;
        const std::vector<Json> calls = ReadJournal("nimbo");
        for (; _read < calls.size(); ++_read) {
            const Json& report = calls[_read]["properties"];
            if (!report.contains("screen")) continue;
            steps.push_back(report["screen"]);
            if (report.contains("action")) steps.back() += ":" + report["action"].get<std::string>();
        }
        return fmt::format("{}", fmt::join(steps, " "));
    }

    void Tap(std::string_view button) {
        game.Until(button);
        game.Tap(button);
        game.Wait(1);
    }

    Driver game;

private:
    // Index of the first journal entry that no trail has covered yet. It only grows, so the
    // journal must not be emptied in the middle of a test.
    std::size_t _read = 0;
};

TEST_F(ScreenReports, FollowThePlayerThroughALevel) {
    OpenLevel(game, "meadow_03");
    Trail();
    Tap("SettingsButton");
    Tap("CloseButton");
    EXPECT_EQ(Trail(), "settings build");
    // The expected text fixes the order of the keys too, because the properties are dumped from
    // ordered JSON.
    EXPECT_EQ(LastWith("screen"), "screen_show {'screen':'build','map_number':1,'level_number':3}");

    Autoplay(game, 1);
    EXPECT_THAT(Trail(), testing::HasSubstr("build:start game win win:continue"));
}

TEST_F(ScreenReports, NameTheLevelOnTheMapOnlyWhenForced) {
    OpenLevel(game, "meadow_03");
    Trail();
    GameManager::Instance->UI_ToMap();
    game.Wait(1);
    Tap("ShopTab");
    EXPECT_EQ(Trail(), "map shop");

    // The flag decides whether the map and level numbers are added. The level is still known on
    // the map, so forcing it gives map 1, level 3.
    WindowAnal::NotifyActionWindow("look", false);
    EXPECT_EQ(LastWith("action"), "screen_action {'screen':'shop','action':'look'}");
    WindowAnal::NotifyActionWindow("look", true);
    EXPECT_EQ(LastWith("action"), "screen_action {'screen':'shop','action':'look','map_number':1,'level_number':3}");
}

TEST_F(ScreenReports, ASwitchedWindowDoesNotReportWhatLiesBelow) {
    OpenLevel(game, "meadow_03");
    Trail();
    const Ref<SceneObject> offer =
        Stage::Spawn(R"({"components": {"WindowOpenAnal": {"windowName": "offer", "additive": true}}})");
    offer->Get<WindowOpenAnal>()->CloseSwitch();
    EXPECT_EQ(Trail(), "offer");
    // The switch held for one closing only: shown and hidden again, the window reports the "build"
    // screen below it.
    offer->SetActive(true);
    offer->SetActive(false);
    EXPECT_EQ(Trail(), "offer build");

    WindowAnal::NotifyShowWindow("alone", false, false);
    WindowAnal::CloseWindow(false);
    // One close more than there are windows must add nothing to the trail.
    WindowAnal::CloseWindow(false);
    EXPECT_EQ(Trail(), "alone");
}

TEST(ProgressReports, TheHeartbeatCarriesEachCurrency) {
    Driver game;
    OpenLevel(game, "meadow_03");
    // Coins are compared with the balance at the start, so money + 30 - 20. Gems and tickets must
    // start at zero: 9 - 4 = 5 and 3 - 1 = 2.
    const int money = MoneyUI::Money();
    MoneyUI::AddMoney(30);
    MoneyUI::TryGetMoney(20, nullptr);
    GemUI::AddGems(9);
    GemUI::TryGetGems(4);
    TicketInApp::AddTickets(3);
    TicketInApp::ConsumeTicket();
    MoneyReward::UsedShield(ConstructAnal::Reason::Free);
    for (int second = 0; second < 120 && Sent("heartbeat").empty(); ++second) game.Wait(1);

    // Plain `json` sorts its keys, so the comparisons below do not depend on the order in which
    // the event wrote them. `at(0)` throws if no heartbeat came within the 120 rounds.
    const nlohmann::json beat = Sent("heartbeat").at(0);
    const auto amounts = [](int coins, int gems, int tickets) {
        return nlohmann::json{{"coins", coins}, {"diamonds", gems}, {"tickets", tickets}};
    };
    EXPECT_EQ(beat["vc"], amounts(money + 10, 5, 2));
    EXPECT_EQ(beat["vg"], amounts(30, 9, 3));
    EXPECT_EQ(beat["vs"], amounts(20, 4, 1));
    EXPECT_EQ(beat["va"]["get_shield"], 1);
}

TEST(ProgressReports, EachCountOfCompletedLevelsIsToldOnce) {
    Driver game;
    OpenLevel(game, "meadow_03");
    // Repeats 4 and 5 to show that an unchanged count is not told again, then jumps to 11. The
    // jump passes over 10, so the event for 10 is never sent, while the one for 5 is sent once
    // despite two wins at 5.
    for (const int completed : {4, 4, 5, 5, 11}) {
        Managers::LevelPrefs::SetMaxLevel(0, completed);
        GameManager::OnLevelWinNotClear();
    }
    std::vector<int> told;
    for (const Json& call : ReadJournal("appsflyer", "af_level_achieved")) {
        told.push_back(std::stoi(call["properties"]["af_level"].get<std::string>()));
    }
    EXPECT_EQ(told, std::vector({4, 5, 11}));
    for (const char* provider : {"appsflyer", "firebase"}) {
        EXPECT_EQ(ReadJournal(provider, "af_clear_level_achieved5").size(), 1u) << provider;
        EXPECT_EQ(ReadJournal(provider, "af_clear_level_achieved10").size(), 0u) << provider;
    }
}

} // namespace
} // namespace Testing
