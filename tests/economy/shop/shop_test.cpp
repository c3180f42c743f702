/*
 * Uses the shop's offers in the menu and on the build screen and measures them by the change in
 * coins or gems. ReopenShopAfter moves the clock and reloads the scene, while Gain taps an offer
 * and waits out its video. The daily coins come in two steps, 120 free and then 360 for a video,
 * followed by a wait until midnight.
 */
#include <gmock/gmock.h>

#include "economy/economy_fixture.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Platform::Prefs;

class ShopTest : public EconomyFixture {
protected:
    /// The coins that a tap brings, after any video.
    int Gain(std::string_view target) {
        // An offer that is refused gives 0, so the same helper also checks refusals.
        const int before = game.State().money;
        game.Tap(target);
        game.Wait(5);
        return game.State().money - before;
    }
    void ReopenShopAfter(std::chrono::seconds time) {
        ComeBackAfter(time);
        Use("ShopTab");
    }
};

TEST_F(ShopTest, DailyCoinsComeOnceADayAcrossNewYear) {
    OpenAfter(5);
    ReopenShopAfter(359 * 24h); // 30 December
    EXPECT_EQ(Gain("DailyCoins"), 120);
    ReopenShopAfter(24h);
    EXPECT_EQ(Gain("DailyCoins"), 360) << "the video stays on offer overnight";

    ReopenShopAfter(1h);
    EXPECT_THAT(game.Text("DailyCoins/Timer"), testing::StartsWith("12:59:"));
    EXPECT_EQ(Gain("DailyCoins"), 0) << "the wait that ends on 1 January is not over on 31 December";

    // Moves the clock without a reload, so the open shop has to notice midnight by itself.
    game.AdvanceClock(13h);
    Settle();
    EXPECT_EQ(Gain("DailyCoins"), 120) << "free again at midnight, with the shop open";
}

TEST_F(ShopTest, AWaitFromLastYearIsOver) {
    OpenAfter(5);
    // From 5 January this leads to 26 December, and the ten days below to 5 January again. The day
    // of the year is then lower than when the wait began, yet the wait must be over.
    ReopenShopAfter(355 * 24h);
    EXPECT_EQ(Gain("DailyCoins") + Gain("DailyCoins"), 480);
    ReopenShopAfter(10 * 24h);
    EXPECT_EQ(Gain("DailyCoins"), 120);
}

TEST_F(ShopTest, ASkippedVideoPaysNothingAndStaysOnOffer) {
    // Starts the offer at its video step, past the free coins.
    Prefs::SetInt("DailyRewardStatus", 1);
    OpenAfter(5);
    Use("ShopTab");
    Use("DailyCoins");
    EXPECT_EQ(Gain("AdCloseButton"), 0);
    EXPECT_EQ(Gain("DailyCoins"), 360);
}

TEST_F(ShopTest, TradesGemsForCoinsOnceForEachConfirmation) {
    Prefs::SetInt("GemCount", 55);
    OpenAfter(5);
    const int coins = game.State().money;
    Use("HeaderCoins");
    Use("Trade2");
    EXPECT_EQ(game.Text("TradeAmount"), "+1500");
    // Two presses follow at once, but only one trade may go through: 55 gems become 30, not 5.
    game.Tap("TradeButton");
    Use("TradeButton");
    EXPECT_FALSE(game.Sees("TradeButton"));
    EXPECT_EQ(game.State().money, coins + 1500);
    EXPECT_EQ(game.Text("HeaderGems"), "30");

    // The 30 gems left do not cover this trade, so confirming it pays nothing and leaves them
    // untouched.
    Use("Trade3");
    EXPECT_EQ(Gain("TradeButton"), 0);
    Use("NoGemsButton");
    EXPECT_EQ(Prefs::GetInt("GemCount"), 30);
}

TEST_F(ShopTest, TheBuildScreenSellsTheSameAndKnowsWhatTheMenuPaid) {
    Prefs::SetInt("GemCount", 10);
    OpenAfter(5);
    Use("ShopTab");
    EXPECT_EQ(Gain("DailyCoins"), 120);
    StartLevel();
    Use("ShopButton");
    // 360 and not 120 shows that the free step taken in the menu counts here too.
    EXPECT_EQ(Gain("DailyCoins"), 360);
    Use("Trade1");
    EXPECT_EQ(Gain("TradeButton"), 500);
    EXPECT_EQ(Prefs::GetInt("GemCount"), 0);
}

TEST_F(ShopTest, AGiftBringsGemsToTrade) {
    OpenAfter(20);
    game.Until("GiftButton");
    // Called for its wait alone; the result is ignored because the gift pays in gems.
    Gain("GiftButton");
    EXPECT_EQ(Prefs::GetInt("GemCount"), 10);
}

} // namespace
} // namespace Testing
