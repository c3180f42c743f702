/*
 * Pays out a coin when a vehicle part touches it, and removes coins from levels that the player
 * has already passed.
 */
#include "game/track/pickups/coin.h"

#include "economy/sound/vibration_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "screens/wallets/money_ui.h"

namespace Game::LevelThings {

using Managers::LevelPrefs;

void Coin::Describe(Table<Coin> table) {
    table.Field<&Coin::particle>("particle");
}

void Coin::OnEnable() {
    // With a maximum level of 4, coins vanish on levels below 4 and stay on 4.
    if (GameManager::CurrentLevelID < LevelPrefs::GetMaxLevel(GameManager::CurrentMap)) Owner().SetActive(false);
}

void Coin::OnTriggerEnter(Collider& other) {
    if (_collected || other.Owner().Layer() != LayerIndex("Part")) return;
    // Several parts can touch the coin together, and only the first may pay.
    _collected = true;
    MoneyUI::AddMoney(kValue);
    CollectEvent();
    Owner().Destroy();
    VibrationManager::Vibrate(Platform::HapticPreset::LightImpact);
    if (particle) Instantiate(particle, {.position = Owner().Position(), .rotation = kNoRotation});
}

} // namespace Game::LevelThings
