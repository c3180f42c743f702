/*
 * Three small widgets: a slider fed by the progress event, a label written once at creation, and a
 * home button that leaves when the game starts.
 */
#include "screens/hud/hud_widgets.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/events/scriptable_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "game/track/spline_progress.h"

namespace Game {

void ProgressLevel::Describe(Table<ProgressLevel> table) {
    table.Required<&ProgressLevel::progressChangeEvent>("progressChangeEvent");
}

void ProgressLevel::OnCreate() {
    LevelThings::SplineProgress::OnProgressChanged.Subscribe(this, &ProgressLevel::Show);
}

void ProgressLevel::Show(float progress) {
    // Rolling back from 0.6 to 0.4 leaves the slider at 0.6 and tells the bus nothing; an equal
    // value still passes.
    if (progress < _maxProgress) return;
    _maxProgress = progress;
    Owner().Get<Slider>()->SetValue(progress);
    progressChangeEvent->Invoke(this, progress);
}

void LevelTextUI::Describe(Table<LevelTextUI> table) {
    table.Field<&LevelTextUI::format>("format");
}

void LevelTextUI::OnCreate() {
    // Level indices start at 0, so index 4 reads as 5.
    Owner().Get<Label>()->SetText(FillIn(format, std::to_string(GameManager::CurrentLevelID + 1)));
}

void HomeButton::OnCreate() {
    constexpr int kFirstLevelWithHome = 3;
    // Hidden before subscribing, since there is nothing left to hide later.
    if (Managers::LevelPrefs::GetMaxLevel(0) < kFirstLevelWithHome) return Owner().SetActive(false);
    GameManager::OnGameStart.Subscribe(this, [this] { Owner().SetActive(false); });
}

} // namespace Game
