/*
 * Strengthens the car's parts when a level is started again after a loss, by an amount that
 * depends on a remotely chosen test variant. `OnLevelLose` sets a mark, and `OnGameStartNotClear`
 * uses it up, picks the amount and hands it to `SetReduce`. The prediction and the growing amount
 * are kept in `Prefs`, so they survive a restart of the game.
 */
#include "prediction/assist/testing_manager.h"

#include "economy/rewards/vorn_cvuna_helper.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "prediction/prediction_manager.h"
#include "sdk/analytics/nimbo/nimbo_analytics.h"
#include "sdk/remote_config/remote_config_service.h"
#include "vehicle/parts/breakable_part.h"

namespace Game {
namespace {

using CorvunaSDK::RemoteConfigService;
using NimboAnalyticsSDK::NimboAnalytics;
using Platform::Prefs;

constexpr const char* LastReducedLevelKey = "LastReducedLevel";
constexpr const char* LastAddedKey = "LastAddedJoints";
constexpr int kFirstAssistedLevel = 2, kLastAssistedLevel = 5;

void StartTest() {
    const std::string name = RemoteConfigService::GetString("ab_test_name");
    const std::string group = RemoteConfigService::GetString("ab_test_group");
    // Events are tagged with the test only when both its name and its group are set.
    if (!name.empty() && !group.empty()) NimboAnalytics::Instance().SetAbProperties("FBS", {{name, group}});
}

} // namespace

void TestingManager::Describe(Table<TestingManager> table) {
    table.Order(1);
    table.Required<&TestingManager::testKey>("testKey");
    table.Field<&TestingManager::fixedAdded>("fixedAdded");
    table.Field<&TestingManager::stupidThreshold>("stupidThreshold");
    table.Field<&TestingManager::fixedAddedWithoutML>("fixedAddedWithoutML");
    table.Field<&TestingManager::amountAddedPerLevel>("amountAddedPerLevel");
}

void TestingManager::OnCreate() {
    _lastAddedAmount = Prefs::GetFloat(LastAddedKey);
    _lastReducedLevel = Prefs::GetInt(LastReducedLevelKey);
    // The remote config may be ready before this component exists; then the handler is called
    // directly instead of waiting for the event.
    if (RemoteConfigService::IsInitialized()) {
        OnFireBaseInitialized();
    } else {
        RemoteConfigService::OnInitialized.Subscribe(this, &TestingManager::OnFireBaseInitialized);
    }
    PredictionManager::Instance->Predicted.Subscribe(this, &TestingManager::OnPredicted);
    GameManager::OnGameStartNotClear.Subscribe(this, &TestingManager::OnGameStartNotClear);
    GameManager::OnLevelLose.Subscribe(this, &TestingManager::OnLevelLose);
}

void TestingManager::OnFireBaseInitialized() {
    RemoteConfigService::OnInitialized.Unsubscribe(this);
    _easyProgAllLevels = RemoteConfigService::GetBool("easy_prog_alllevels");
    // A number that matches no case in `OnGameStartNotClear` changes nothing.
    _currentTest = static_cast<Variant>(RemoteConfigService::GetLong(testKey));
    StartTest();
}

void TestingManager::OnPredicted(float level) {
    // Takes one prediction, then stops listening.
    PredictionManager::Instance->Predicted.Unsubscribe(this);
    Prefs::SetFloat(PredictValKey, level);
}

// Help is given on map 0 from level 2 to 5. `_easyProgAllLevels` lifts the upper limit alone, so
// level 1 stays without help.
bool TestingManager::Check() const {
    const int level = GameManager::CurrentLevelID;
    return GameManager::CurrentMap == 0 && level >= kFirstAssistedLevel &&
           (_easyProgAllLevels || level <= kLastAssistedLevel);
}

void TestingManager::OnLevelLose() {
    if (Check()) _restarted = true;
}

void TestingManager::OnGameStartNotClear() {
    // The exchange clears the mark even when `Check` then refuses, so one loss helps at most one
    // start. Losing level 5 and then starting level 6 uses it up for nothing, unless all levels
    // are allowed.
    if (!std::exchange(_restarted, false) || !Check()) return;
    const bool watchesVideos = Prefs::GetInt(SDK::VornCvunaHelper::kRewardShowedKey) == 1;
    switch (_currentTest) {
        case Variant::Predicted:
            // Needs both a player without the reward mark and a stored prediction above the
            // threshold.
            if (!watchesVideos && Prefs::GetFloat(PredictValKey) > stupidThreshold) SetReduce(fixedAdded);
            break;
        case Variant::Everyone: SetReduce(fixedAddedWithoutML); break;
        case Variant::WithoutVideos:
            if (!watchesVideos) SetReduce(fixedAddedWithoutML);
            break;
        case Variant::Growing: SetReduce(Grow()); break;
        case Variant::Unread: break;
    }
}

// Grows with each helped start on the same level and begins anew on another. With 10 per level,
// two helped starts on level 3 give 10 and 20, and the next on level 4 gives 10 again.
float TestingManager::Grow() {
    if (_lastReducedLevel != GameManager::CurrentLevelID) {
        _lastReducedLevel = GameManager::CurrentLevelID;
        Prefs::SetInt(LastReducedLevelKey, _lastReducedLevel);
        _lastAddedAmount = 0;
    }
    _lastAddedAmount += amountAddedPerLevel;
    Prefs::SetFloat(LastAddedKey, _lastAddedAmount);
    return _lastAddedAmount;
}

// Adds `amount` to the joints of each part in the car, and to the part's own break force if it is
// breakable. One analytics event is sent per call, not per part.
void TestingManager::SetReduce(float amount) {
    for (const Ref<Part>& part : Part::PartsInCar) {
        if (const auto breakable = part.As<BreakablePart>()) breakable->AddAddedBreakForce(amount);
        part->AddJointsBrakeForce(amount);
    }
    NimboAnalytics::Instance().SendEvent("is_changes_applied", {{"durability_added", amount}});
}

} // namespace Game
