/*
 * Shows one day of the pass as locked, open or claimed. At creation the cell for the current day
 * registers with the controller if a claim is open, and cells of earlier days take the claimed
 * look. A press runs from UI_Use through the controller's UI_Get back to Use, which records the
 * day and grants the reward.
 */
#include "economy/daily/day_reward.h"

#include "economy/daily/daily_controller.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/prefs.h"
#include "telemetry/window_anal.h"

namespace Game {
namespace {

using Platform::Prefs;

constexpr int kExecutionOrder = 102;

} // namespace

void DayReward::Describe(Table<DayReward> table) {
    table.Order(kExecutionOrder);
    table.Field<&DayReward::day>("day");
    table.Field<&DayReward::GetEvent>("GetEvent");
    table.Required<&DayReward::claimed>("claimed");
    table.Required<&DayReward::fog>("fog");
    table.Required<&DayReward::backgroundImage>("backgroundImage");
    table.Required<&DayReward::activeBackground>("activeBackground");
    table.Field<&DayReward::iconImages>("iconImages");
    table.Field<&DayReward::activeIcons>("activeIcons");
    table.Method<&DayReward::UI_Use>("UI_Use");
}

void DayReward::OnFieldsRead() {
    // ShowUnlocked walks both lists with one index.
    if (iconImages.size() != activeIcons.size())
        throw ContentError("activeIcons needs one sprite for each of iconImages");
}

void DayReward::OnCreate() {
    _button = Owner().Get<Button>();
    // The default -1 equals no day, so day 0 can open for a new player. Use writes this key before
    // it moves CurrentDay on, so a day recorded there stays shut even if the count did not
    // advance.
    const bool isOpen = DailyController::ActiveDay && day == DailyController::CurrentDay &&
                        day != Prefs::GetInt(DailyController::LastRewardedKey, -1);
    if (!isOpen) return UpdateState();
    DailyController::Instance->RegistryReward(this);
    ShowUnlocked();
    _button->SetInteractable(true);
}

void DayReward::UI_Use() {
    WindowAnal::NotifyActionWindow(fmt::format("day{0}", day + 1), false);
    DailyController::Instance->UI_Get();
}

void DayReward::Use() {
    _button->SetInteractable(false);
    claimed->SetActive(true);
    Prefs::SetInt(DailyController::LastRewardedKey, day);
    DailyController::SaveNextDay();
    GetEvent.Invoke();
    // Works only after SaveNextDay: with day 2 claimed, CurrentDay is 3 and the cell counts as
    // past.
    UpdateState();
}

void DayReward::UpdateState() {
    if (day >= DailyController::CurrentDay) return;
    ShowUnlocked();
    _button->SetInteractable(false);
    claimed->SetActive(true);
}

void DayReward::ShowUnlocked() {
    backgroundImage->SetSprite(activeBackground);
    fog->SetActive(false);
    for (std::size_t i = 0; i < iconImages.size(); ++i) iconImages[i]->SetSprite(activeIcons[i]);
}

} // namespace Game
