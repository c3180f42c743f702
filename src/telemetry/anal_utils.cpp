/*
 * Keeps two stored counters and writes them into event properties. Creation reads them back
 * together with the last map and level. Each level load then raises the first counter, and the
 * second only if the map or level differs from the remembered one.
 */
#include "telemetry/anal_utils.h"

#include "engine/scene/scenes.h"
#include "foundation/saturating.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"

namespace Game {
namespace {

using Platform::Prefs;

void Increment(int& counter, std::string_view key) {
    counter = Utils::SaturatedSum(counter, 1);
    Prefs::SetInt(key, counter);
    Log::Debug("Increment {}: {}", key, counter);
}

/// Whether `value` differs from what was remembered.
bool Remember(int& remembered, int value, std::string_view key) {
    if (std::exchange(remembered, value) == value) return false;
    Prefs::SetInt(key, value);
    return true;
}

} // namespace

void AnalUtils::IncrementBID() {
    Increment(BID, BIDSaveKey);
}

CorvunaSDK::Properties AnalUtils::Stamped(CorvunaSDK::Properties properties) {
    properties.Set(BIDProp, BID);
    properties.Set(LIDProp, LID);
    return properties;
}

void AnalUtils::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    // With nothing stored the counter is -1, so its first increment gives 0.
    LID = Prefs::GetInt(LIDSaveKey, kNever);
    BID = Prefs::GetInt(BIDSaveKey, kNever);
    _lastMap = Prefs::GetInt(LastMapSaveKey, kNever);
    _lastLevel = Prefs::GetInt(LastLevelSaveKey, kNever);
    GameManager::AfterLevelLoadEventNotClear.Subscribe(this, &AnalUtils::CountLevelLoad);
}

void AnalUtils::CountLevelLoad() {
    IncrementBID();
    const bool otherMap = Remember(_lastMap, GameManager::CurrentMap, LastMapSaveKey);
    // Both calls run before the test: inside the `||`, a changed map would leave the level
    // unremembered.
    const bool otherLevel = Remember(_lastLevel, GameManager::CurrentLevelID, LastLevelSaveKey);
    if (otherMap || otherLevel) Increment(LID, LIDSaveKey);
}

} // namespace Game
