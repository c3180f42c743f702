#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "sdk/core/values/value.h"

namespace CorvunaSDK {

/// What the game tells the analytics providers. Each call reaches every provider that has started and cares for it,
/// and does nothing while the analytics module is absent.
class CommonEvents {
public:
    using Text = std::string_view;

    /// A blank `levelId` is reported as the level number.
    static void NotifyLevelStart(int level, Text levelId = {}, const Properties& data = {});
    static void NotifyLevelContinue(int level, Text levelId = {}, const Properties& data = {});
    static void NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data = {});

    /// The screens "game", "win" and "lose" should come with their level number.
    static void SendScreenShow(Text screenName, std::optional<int> levelNumber = {}, const Properties& parameters = {});
    static void SendScreenAction(Text screenName, Text screenAction, std::optional<int> levelNumber = {},
                                 const Properties& parameters = {});

    // The rest travels with the next heartbeat. Blank names are ignored.

    /// Once for each currency. `getter` is called at every heartbeat for as long as the process lives.
    static void AddCurrentCurrencyValue(Text name, std::function<float()> getter);
    static void AddCurrencyIncome(Text name, float value);
    static void AddCurrencyExpense(Text name, float value);
    static void SetGameSpecificAction(Text name, int count = 1);
};

namespace CurrencyNamePresets {
inline constexpr std::string_view Coins = "coins";
inline constexpr std::string_view Dollars = "dollars";
inline constexpr std::string_view Diamonds = "diamonds";
inline constexpr std::string_view Banknotes = "banknotes";
inline constexpr std::string_view Stars = "stars";
inline constexpr std::string_view Hammers = "hammers";
} // namespace CurrencyNamePresets

namespace ScreenActionPresets {
inline constexpr std::string_view Close = "close";
inline constexpr std::string_view Store = "store";
inline constexpr std::string_view Meta = "meta";
inline constexpr std::string_view Settings = "settings";
inline constexpr std::string_view Claim = "claim";
inline constexpr std::string_view Continue = "continue";
inline constexpr std::string_view GetMoney = "get_money";
inline constexpr std::string_view GetRewarded = "get_rewarded";
inline constexpr std::string_view LoseIt = "lose_it";
inline constexpr std::string_view Open = "open";
inline constexpr std::string_view OpenZone = "open_zone";
inline constexpr std::string_view ScrollPages = "scroll_pages";
inline constexpr std::string_view SelectWeapon = "select_weapon";
inline constexpr std::string_view TryAgain = "try_again";
inline constexpr std::string_view VibrationOn = "vibration_on";
inline constexpr std::string_view VibrationOff = "vibration_off";
} // namespace ScreenActionPresets

} // namespace CorvunaSDK
