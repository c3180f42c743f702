/*
 * Cuts a bar into days at creation, then fills it by the current day whenever that changes.
 */
#include "screens/wardrobe/skin_tracker.h"

#include "economy/daily/daily_controller.h"
#include "economy/skins/skin.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace Game {
namespace {

/// After the daily pass has read its day.
constexpr int kExecutionOrder = 101;

} // namespace

void SkinTracker::Describe(Table<SkinTracker> table) {
    table.Order(kExecutionOrder);
    table.Field<&SkinTracker::skin>("skin");
    table.Required<&SkinTracker::separatorPrefab>("separatorPrefab");
    table.Required<&SkinTracker::separatorsParent>("separatorsParent");
    table.Required<&SkinTracker::fillImage>("fillImage");
}

void SkinTracker::OnCreate() {
    // Also keeps `Show` from dividing by zero, as it is called and subscribed only past this
    // check.
    if (!skin || skin->UnlockAfter <= 0) return;
    // Separators stand between days, so 7 days need 6.
    for (int day = 1; day < skin->UnlockAfter; ++day) Instantiate(separatorPrefab, {.parent = separatorsParent});
    Show(DailyController::CurrentDay);
    DailyController::CurrentDayChangeEvent.Subscribe(this, &SkinTracker::Show);
}

void SkinTracker::Show(int day) const {
    // The casts keep the fraction: day 3 of 6 fills 0.5, where integers would give 0.
    fillImage->SetFillAmount(static_cast<float>(day) / static_cast<float>(skin->UnlockAfter));
}

} // namespace Game
