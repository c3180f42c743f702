/*
 * The buttons pass the testers' shortcuts on to the money display, the finish trigger and the game
 * manager, while the guard hides whatever it is attached to outside debug builds.
 */
#include "game/flow/debug_buttons.h"

#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "game/track/finish_trigger.h"
#include "platform/device.h"
#include "screens/wallets/money_ui.h"

namespace Game::DebugStuff {

void DebugBuildOnly::OnEnable() {
    // Checked on every enable, so in other builds switching the object on again just turns it off
    // once more.
    if (!Platform::Device::IsDebugBuild()) Owner().SetActive(false);
}

void AddMoneyButton::Describe(Table<AddMoneyButton> table) {
    table.Method<&UI_AddMoney>("UI_AddMoney");
}

void AddMoneyButton::UI_AddMoney() {
    constexpr int kAmount = 1000;
    MoneyUI::AddMoney(kAmount);
}

void FinishButton::Describe(Table<FinishButton> table) {
    table.Method<&Finish>("Finish");
}

void FinishButton::Finish() {
    LevelThings::FinishTrigger::DebugFinish(Managers::LevelPrefs::kMaxStars);
}

void NextLevelBut::Describe(Table<NextLevelBut> table) {
    table.Method<&UI_NextLevel>("UI_NextLevel");
}

void NextLevelBut::UI_NextLevel() {
    // With level 4 the highest open, 4 gets full stars and 5 opens, whichever level is being
    // played.
    GameManager::Instance->DebugNextLevel();
}

void NextMapButton::Describe(Table<NextMapButton> table) {
    table.Method<&UI_NextMap>("UI_NextMap");
}

void NextMapButton::UI_NextMap() {
    GameManager::Instance->DebugNextMap();
}

} // namespace Game::DebugStuff
