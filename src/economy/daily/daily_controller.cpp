/*
 * Decides at creation whether a claim is open, and if so shows the button and marks the menu page.
 * The day cells read ActiveDay and CurrentDay when they are created, so this component has to come
 * first, and the open cell registers itself here. UI_Get then stores the date and calls that
 * cell's Use, which moves the day on through SaveNextDay.
 */
#include "economy/daily/daily_controller.h"

#include "economy/daily/day_reward.h"
#include "economy/stored_date.h"
#include "game/flow/level_prefs.h"
#include "platform/prefs.h"
#include "screens/menu/page_button.h"

namespace Game {
namespace {

using Managers::LevelPrefs;
using Platform::Prefs;
using std::chrono::days;

constexpr int kExecutionOrder = 100;
constexpr int kDays = 7;
constexpr const char* kUpdateCheckedKey = "CheckUpdateDaily";
// Highest open levels of the first world.
constexpr int kFirstClaimLevel = 2, kVeteranLevel = 3;

days DayOfYear(LocalTime time) {
    // Counts from 0: 1 January gives 0 and 1 February gives 31.
    const std::chrono::local_days date = std::chrono::floor<days>(time);
    return date - std::chrono::local_days(std::chrono::year_month_day(date).year() / 1 / 1);
}

/// Once for each installation, so that a player who comes from an earlier version can claim at once.
void WelcomeVeteran() {
    if (Prefs::GetInt(kUpdateCheckedKey) == 1) return;
    Prefs::SetInt(kUpdateCheckedKey, 1);
    if (LevelPrefs::GetMaxLevel(0) >= kVeteranLevel)
        StoredDate::Write(DailyController::LastTimeKey, Clock::Now() - days(2));
}

bool IsClaimDue() {
    const std::optional<LocalTime> lastClaim = StoredDate::Read(DailyController::LastTimeKey);
    // Compares calendar days, not hours, so a claim at 23:50 allows the next at 00:10.
    return lastClaim ? DayOfYear(*lastClaim) != DayOfYear(Clock::Now())
                     : LevelPrefs::GetMaxLevel(0) >= kFirstClaimLevel;
}

} // namespace

void DailyController::Describe(Table<DailyController> table) {
    table.Order(kExecutionOrder);
    table.Field<&DailyController::debug>("debug");
    table.Required<&DailyController::claimButton>("claimButton");
    table.Field<&DailyController::page>("page");
    table.Method<&DailyController::UI_Get>("UI_Get");
}

void DailyController::OnCreate() {
    Instance = this;
    CurrentDay = std::max(0, Prefs::GetInt(PassDayKey));
    // Static, so it outlives the scene and must be cleared before the early returns below.
    ActiveDay = false;
    if (debug && CurrentDay > 0) StoredDate::Write(LastTimeKey, Clock::Now() - days(1));
    if (CurrentDay >= kDays) return;

    WelcomeVeteran();
    if (!IsClaimDue()) return;
    PageButton::Notify(page, false);
    ActiveDay = true;
    claimButton->SetActive(true);
}

void DailyController::UI_Get() {
    // _waitClose stays set after a claim, so a second press does nothing.
    if (_waitClose || !_currentReward) return;
    claimButton->SetActive(false);
    SaveDate();
    _waitClose = true;
    _currentReward->Use();
}

void DailyController::SaveNextDay() {
    Prefs::SetInt(PassDayKey, ++CurrentDay);
    CurrentDayChangeEvent(CurrentDay);
}

void DailyController::SaveDate() {
    StoredDate::Write(LastTimeKey, Clock::Now());
}

} // namespace Game
