/*
 * Claims the prizes of the seven-day pass through the menu, moving the clock between claims with
 * ComeBackAfter, which also reloads the scene. PassDay counts the days claimed so far, and the
 * prizes are read from the wallet, the header and Prefs.
 */
#include "economy/economy_fixture.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Platform::Prefs;

class DailyPassTest : public EconomyFixture {
protected:
    // Leaves the daily tab open, so the day cells can be pressed right after it.
    bool CanClaim() {
        Use("DailyTab");
        return game.Sees("ClaimButton");
    }
};

TEST_F(DailyPassTest, PaysOnePrizeADayForAWeekAndThenStaysClosed) {
    OpenAfter(5);
    const int coins = game.State().money;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Prefs::GetInt("PageButton3"), 1);
        ASSERT_TRUE(CanClaim());
        if (day < 7) Use(fmt::format("Day{}", day + 1));
        EXPECT_EQ(Prefs::GetInt("PassDay"), day - 1) << "tomorrow's cell is locked";

        // Even days are claimed by the button and odd days by the cell. The further press on the
        // same cell must not pay again, or PassDay and the sums after the loop would be too high.
        Use(day % 2 == 0 ? "ClaimButton" : fmt::format("Day{}", day));
        Use(fmt::format("Day{}", day));
        EXPECT_EQ(Prefs::GetInt("PassDay"), day);
        EXPECT_TRUE(game.Sees(fmt::format("Day{}/Claimed", day)));
        ComeBackAfter(24h);
    }
    EXPECT_FALSE(CanClaim());
    EXPECT_EQ(game.State().money, coins + 300 + 2000);
    EXPECT_EQ(game.Text("HeaderGems"), "125");
    EXPECT_EQ(game.Text("HeaderTickets"), "5");
    EXPECT_EQ(Prefs::GetInt("UnlockSkinFrog"), 1);
    EXPECT_EQ(Prefs::GetString("Skin"), "Astronaut");
    EXPECT_EQ(Prefs::GetInt("ParticleId", -1), 0);
}

TEST_F(DailyPassTest, OpensAtMidnightAndNotBefore) {
    OpenAfter(5);
    ASSERT_TRUE(CanClaim());
    Use("ClaimButton");
    // About fourteen hours remain until midnight at launch, so this stops just short and the next
    // two minutes cross it. The pass goes by the calendar day, not by 24 hours since the claim.
    ComeBackAfter(13h + 58min);
    EXPECT_FALSE(CanClaim());
    ComeBackAfter(2min);
    EXPECT_TRUE(CanClaim());
}

TEST_F(DailyPassTest, WaitsForTheSecondWin) {
    OpenAfter(1);
    EXPECT_EQ(Prefs::GetInt("PageButton3"), 0);
}

TEST_F(DailyPassTest, AClaimWithNoOpenCellDoesNothing) {
    Prefs::SetInt("PassDay", 2);
    Prefs::SetInt("LastRewardedDay", 2);
    OpenAfter(2);
    ASSERT_TRUE(CanClaim());
    Use("ClaimButton");
    EXPECT_EQ(Prefs::GetInt("PassDay"), 2);
    // The key is still absent, so the press has not been recorded as a claim.
    EXPECT_FALSE(Prefs::HasKey("LastGameTime"));
}

TEST_F(DailyPassTest, StartsOverFromGarbage) {
    // A negative day and the largest 64-bit time must both lead to a fresh pass whose first cell
    // pays.
    Prefs::SetInt("PassDay", -40);
    Prefs::SetString("LastGameTime", "9223372036854775807");
    OpenAfter(2);
    ASSERT_TRUE(CanClaim());
    Use("Day1");
    EXPECT_EQ(Prefs::GetInt("PassDay"), 1);
}

} // namespace
} // namespace Testing
