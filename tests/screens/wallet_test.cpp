/*
 * Opens a scene with the coin, gem and floating panel displays and checks balances through both
 * the wallet calls and the stored prefs. Balances that a test wants loaded are stored before Open.
 */
#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "screens/wallets/floating_money.h"
#include "screens/wallets/gem_ui.h"
#include "screens/wallets/money_ui.h"
#include "support/listeners.h"
#include "support/stage.h"

namespace Game {
namespace {

using Platform::Prefs;

struct Wallet : testing::Test, Testing::Stage {
    static void Open() {
        Spawn(R"({"base": "ui/canvas", "children": {
            "Coins": {"base": "ui/label", "components": {"MoneyUI": {}}},
            "Gems": {"base": "ui/label", "components": {"GemUI": {}}},
            "Panel": {"base": "ui/label", "components": {"FloatingMoney": {"goldImage": ".", "goldText": "."}}},
            "Collect": {"base": "ui/collecting_effect"}}})");
    }
};

TEST_F(Wallet, ASpendIsAnnouncedFirstAndNeverOverdraws) {
    Open();
    int seen = 0;
    Testing::Listeners listeners;
    // The handler reads the balance during the event, so 240 shows that the event comes before the
    // deduction.
    listeners.Hear(MoneyUI::MoneySpend, [&seen](int, Ref<SceneObject>) { seen = MoneyUI::Money(); });
    EXPECT_FALSE(MoneyUI::TryGetMoney(241, nullptr));
    EXPECT_TRUE(MoneyUI::TryGetMoney(240, nullptr));
    EXPECT_EQ(seen, 240);
    // The default of -1 tells a stored 0 from an absent key.
    EXPECT_EQ(Prefs::GetInt("MoneyMap0", -1), 0);
    EXPECT_FALSE(GemUI::TryGetGems(1));
}

TEST_F(Wallet, BalancesSaturateAndANegativeOneIsRescued) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Prefs::SetInt("MoneyMap0", -3);
    Prefs::SetInt("GemCount", kMost);
    Open();
    EXPECT_EQ(Prefs::GetInt("MoneyMap0"), 5000);
    MoneyUI::AddMoney(kMost);
    GemUI::AddGems(1);
    EXPECT_EQ(MoneyUI::Money(), kMost);
    EXPECT_EQ(GemUI::Gems(), kMost);
}

TEST_F(Wallet, AChangeDuringTheFloatingPanelKeepsItsCredit) {
    Open();
    FloatingMoney::Instance->AddMoney(0, 100, {}, {});
    MoneyUI::TryGetMoney(40, nullptr);
    // 240 - 40 = 200 while the panel's 100 is still on its way, then 300: the credit is added to
    // the balance of that later moment, not to the one at the start.
    EXPECT_EQ(MoneyUI::Money(), 200);
    RunFor(2);
    EXPECT_EQ(MoneyUI::Money(), 300);

    // The first argument picks the balance: 1 adds to MoneyMap1 and leaves Money() at 300.
    FloatingMoney::Instance->AddMoney(1, 50, {}, {});
    RunFor(2);
    EXPECT_EQ(MoneyUI::Money(), 300);
    EXPECT_EQ(Prefs::GetInt("MoneyMap1"), 50);
}

} // namespace
} // namespace Game
