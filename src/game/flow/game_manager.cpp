#include "game/flow/game_manager.h"

#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_widgets.h"
#include "economy/sound/switch_buttons.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "foundation/editor_features.h"
#include "foundation/events/scriptable_event.h"
#include "foundation/timer_extension.h"
#include "game/flow/car.h"
#include "game/flow/game_settings.h"
#include "game/flow/level.h"
#include "game/flow/level_prefs.h"
#include "game/flow/level_reports.h"
#include "game/flow/levels_list.h"
#include "game/track/finish_trigger.h"
#include "game/track/spline_progress.h"
#include "platform/device.h"
#include "screens/result/end_level_ui.h"
#include "sdk/core/corvuna.h"
#include "vehicle/parts/player_part.h"

namespace Game {
namespace {

using CorvunaSDK::Corvuna;
using LevelThings::FinishTrigger;
using Managers::LevelPrefs;

constexpr int kFrameRate = 60;
/// Seconds for which the player watches a crash.
constexpr float kCrashDelay = 1;

void SeedFromClock() {
    const LocalTime now = Clock::Now();
    const auto today = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::milliseconds>(now - today));
    const auto dayOfMonth = static_cast<unsigned>(std::chrono::year_month_day(today).day());
    Random::Seed(time.seconds().count() ^ dayOfMonth ^ time.subseconds().count());
}

/// A level's template holds the models of its scenery. Only the level being played stays built, so that a run holds
/// one level's models however many levels it visits; the others are built again when next played. With no `kept`,
/// every level goes.
void LetGoOfOtherLevels(const std::vector<Ref<LevelsList>>& worlds, const std::string& kept = {}) {
    for (const Ref<LevelsList>& world : worlds) {
        for (const LevelPair& entry : world->Levels) {
            if (entry.Level.TemplateName() != kept) Templates::Forget(entry.Level.TemplateName());
        }
    }
    // The trees are freed at the end of a frame, so what only they held can go once the next frame has ended.
    Utils::TimerExtension::NextFrame(
        [] { Utils::TimerExtension::NextFrame([] { Assets::ReleaseUnused(&IsA<Mesh>); }); });
}

} // namespace

void GameManager::Describe(Table<GameManager> table) {
    table.Order(-1);
    table.Field<&GameManager::UseMap>("UseMap");
    table.Field<&GameManager::UnlockMaps>("UnlockMaps");
    table.Required<&GameManager::onLevelRestart>("onLevelRestart");
    table.Required<&GameManager::onTransition>("onTransition");
    table.Required<&GameManager::gameStuff>("gameStuff");
    table.Required<&GameManager::map>("map");
    table.Field<&GameManager::levelLists>("levelLists");
    table.Method<&GameManager::LevelStart>("LevelStart");
    table.Method<&GameManager::UI_Start>("UI_Start");
    table.Method<&GameManager::UI_Restart>("UI_Restart");
    table.Method<&GameManager::UI_ToMap>("UI_ToMap");
    table.Method<Overload<>(&GameManager::Restart)>("Restart");
    table.Method<Overload<bool>(&GameManager::Restart)>("Restart");
}

void GameManager::OnFieldsRead() {
    if (levelLists.empty()) throw ContentError("the game needs a world");
}

const LevelsList& GameManager::CurrentWorld() const {
    return *levelLists.at(CurrentMap);
}

void GameManager::OnCreate() {
    SoundButton::UpdateStateStatic();
    VibroButton::UpdateStateStatic();
    Instance = this;
    Instanced();
    Platform::Device::SetTargetFrameRate(kFrameRate);
    PlayerFinished = false;
    ReadProgress();
    Part::ClearPartCount();

    const bool isNewPlayer = CurrentLevelID == 0 && LevelPrefs::GetMaxLevel(0) == 0;
    if (!UseMap || isNewPlayer || _faded) LevelStart(CurrentLevelID);

    FinishTrigger::OnPlayerFinish.Subscribe(this, &GameManager::PartInFinish);
    FinishTrigger::OnPlayerEndLevel.Subscribe(this, &GameManager::LevelEnd);
    LevelThings::SplineProgress::OnPlayerOverLevel.Subscribe(this, [this] { Restart(); });
    EndLevelUI::OnNextLevel.Subscribe(this, &GameManager::NextLevel);
}

// A save may come from a game with more worlds or levels than this one. Whoever has not won the very first level gets
// neither the map nor a home button, and so could never leave any other world.
void GameManager::ReadProgress() {
    const int worlds = static_cast<int>(levelLists.size());
    CurrentMap = LevelPrefs::GetMaxLevel(0) == 0 ? 0 : std::min(LevelPrefs::GetMapId(), worlds - 1);
    if (CurrentMap != LevelPrefs::GetMapId()) LevelPrefs::SetMapId(CurrentMap);
    CurrentLevelID = std::min(LevelPrefs::GetCurrentLevelId(), CurrentWorld().LevelCount() - 1);
    for (int world = 0; world < worlds; ++world) {
        const int lastLevel = levelLists[world]->LevelCount() - 1;
        if (LevelPrefs::GetMaxLevel(world) > lastLevel) LevelPrefs::SetMaxLevel(world, lastLevel);
    }
}

void GameManager::OnFirstRun() {
    if (_faded) onTransition->Invoke();
}

void GameManager::OnDestroy() {
    OnGameStart.Clear();
    OnLateGameStart.Clear();
    OnLevelLoaded.Clear();
    OnLevelEnd.Clear();
    OnLevelWin.Clear();
    LevelLoaded = false;
}

void GameManager::LevelStart(int levelId) {
    const Deferred<LevelThings::Level> chosen = CurrentWorld().Levels.at(levelId).Level;
    FirstStart = false;
    ++_buildAttempts;
    LevelLoaded = true;
    LevelPrefs::SetCurrentLevelId(levelId);
    CurrentLevelID = levelId;
    gameStuff->SetActive(true);
    map->SetActive(false);

    BeforeLevelLoadEvent();
    const Ref<LevelThings::Level> level = chosen.Get();
    CurrentLevel = Utils::EditorFeatures::IsTemplate(level->Owner()) ? Instantiate(level, {.parent = &Owner()}) : level;
    CurrentLevel->Owner().SetActive(true);
    AfterLevelLoadEventNotClear();

    if (Corvuna::IsInitialized()) {
        SendDelayed();
    } else {
        Corvuna::OnInitialized.Subscribe(this, &GameManager::SendDelayed);
    }
    InConstruct = true;
    OnLevelLoaded();
    OnLevelLoadedNotClear();
    LetGoOfOtherLevels(levelLists, chosen.TemplateName());
}

void GameManager::SendDelayed() {
    LevelReports::BuildStarted(_buildAttempts);
}

void GameManager::UI_Start() {
    InConstruct = false;
    SeedFromClock();
    if (GameSettingsWrapper::GameSettings().useEnergy && EnergyController::Energy() == 0) return OutOfEnergy::Show();

    LevelReports::BuildEnded(_buildAttempts, "level");
    LevelReports::RideStarted();
    PlayerPart::Instance->OnBreak.Subscribe(this, &GameManager::PlayerCrashed);
    EnergyController::RemoveEnergy();
    OnGameStart();
    OnGameStartNotClear();
    GameStarted = true;
    OnLateGameStart();
}

void GameManager::LevelEnd(int stars) {
    if (!GameStarted) return;
    StoreWin(stars);
    GameStarted = false;
    LevelReports::RideEnded(true);
    CurrentLevel->Owner().Destroy();
    Car::Instance->Owner().Destroy();
    // A level won is seldom played again at once, so its template goes too, once the level itself has gone, rather
    // than beside the next level when that is built.
    Utils::TimerExtension::NextFrame([worlds = levelLists] { LetGoOfOtherLevels(worlds); });
    OnLevelWinNotClear();
    OnLevelEnd(stars);
}

void GameManager::StoreWin(int stars) const {
    const int next = CurrentLevelID + 1;
    if (LevelPrefs::GetLevelStars(CurrentMap, CurrentLevelID) < stars) {
        LevelPrefs::SetLevelStars(CurrentMap, CurrentLevelID, stars);
    }
    if (LevelPrefs::GetMaxLevel(CurrentMap) < next) {
        LevelPrefs::SetMaxLevel(CurrentMap, next);
        EnergyController::AddEnergy(EnergySettingsWrapper::EnergySettings().AddEnergyPerLevel);
    }
    const bool isLast = next >= CurrentWorld().LevelCount();
    LevelPrefs::SetCurrentLevelId(isLast ? 0 : next);
    if (isLast) LevelPrefs::SetMaxLevel(CurrentMap, CurrentWorld().LevelCount() - 1);
}

void GameManager::UI_Restart() {
    if (!GameStarted) return;
    UIRestartEvent();
    Restart();
}

void GameManager::PlayerCrashed() {
    PlayerPart::Instance->OnBreak.Unsubscribe(this);
    Utils::TimerExtension::Delay(kCrashDelay, [manager = Ref(this)] {
        PlayerCrashedRestart();
        if (manager) manager->Restart();
    });
}

void GameManager::Restart() {
    if (!std::exchange(GameStarted, false)) return;
    onLevelRestart->Invoke();
    _waitFade = true;
    _faded = true;
}

void GameManager::Restart(bool win) {
    if (_faded && !_waitFade) {
        _faded = false;
        return;
    }
    if (win) {
        OnLevelWin();
        _buildAttempts = 0;
    } else {
        LevelReports::RideEnded(false);
        OnLevelLose();
    }
    GameStarted = false;
    LevelLoaded = false;
    Scenes::Reload();
}

void GameManager::UI_ToMap() {
    _faded = false;
    GameStarted = false;
    LevelLoaded = false;
    LevelReports::BuildEnded(_buildAttempts, "map");
    FirstStart = true;
    _buildAttempts = 0;
    CloseLevelEvent();
    Scenes::Reload();
}

void GameManager::CurrentMapChange(int map) {
    if (map == std::exchange(CurrentMap, map)) return;
    LevelPrefs::SetMapId(map);
    MapChangedEvent(map);
}

void GameManager::DebugNextLevel() {
    const int highest = LevelPrefs::GetMaxLevel(CurrentMap);
    LevelPrefs::SetLevelStars(CurrentMap, highest, LevelPrefs::kMaxStars);
    LevelPrefs::SetMaxLevel(CurrentMap, highest + 1);
    DebugReload();
}

void GameManager::DebugNextMap() {
    DebugReload();
}

void GameManager::DebugReload() {
    // A reload ends a ride that is under way, as every other one does; left set, the next build would count as a ride.
    GameStarted = false;
    LevelLoaded = false;
    Scenes::Reload();
}

} // namespace Game
