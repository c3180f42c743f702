#pragma once

#include "foundation/prelude.h"

namespace Utils::CustomEvents {
class ScriptableEvent;
}

namespace Game::LevelThings {
class Level;
}

namespace Game {

class LevelsList;

/// The spine of the game scene. It moves through map, build (`InConstruct`), ride (`GameStarted`) and result; every end
/// of a ride and every return to the map reloads the scene. The statics outlive those reloads.
///
/// A lost ride restarts through the screen fade: `Restart()` raises `onLevelRestart`, the end of the fade-out calls
/// `Restart(false)`, the next scene's manager raises `onTransition`, and the end of the fade-in calls `Restart(false)`.
class GameManager : public Component {
public:
    static void Describe(Table<GameManager> table);

    /// Starts the build phase of a level of the current world.
    void LevelStart(int levelId);
    /// Starts the ride, unless the energy has run out.
    void UI_Start();
    void UI_Restart();
    void UI_ToMap();
    /// Loses the ride, if one is running.
    void Restart();
    /// Reloads the scene after a win or a loss; at the end of a fade-in it only clears the restart mark.
    void Restart(bool win);
    void NextLevel() { Restart(true); }

    static void CurrentMapChange(int map);
    /// A restart through the fade is under way.
    static bool GameRestarted() { return _faded; }
    const LevelsList& CurrentWorld() const;

    void DebugNextLevel();
    void DebugNextMap();

    bool UseMap = true; ///< Without the map, the current level starts as soon as the scene does.
    std::vector<int> UnlockMaps;
    std::vector<Ref<LevelsList>> levelLists; ///< By world number.

    // Read these anywhere; only this class writes them.
    static inline Ref<GameManager> Instance;
    static inline Ref<LevelThings::Level> CurrentLevel;
    static inline int CurrentLevelID = 0;
    static inline int CurrentMap = 0;
    static inline bool FirstStart = false;  ///< The player came back to the map by the home button.
    static inline bool LevelLoaded = false; ///< Build, ride or result.
    static inline bool InConstruct = false;
    static inline bool GameStarted = false;
    static inline bool PlayerFinished = false;

    // Each group is in the order raised. The plain namesakes of the `NotClear` events, and `OnLateGameStart` and
    // `OnLevelEnd`, lose all their subscribers with the scene.
    static inline Event<> Instanced;
    static inline Event<> BeforeLevelLoadEvent, AfterLevelLoadEventNotClear, OnLevelLoaded, OnLevelLoadedNotClear;
    /// `GameStarted` is set only before the last of these.
    static inline Event<> OnGameStart, OnGameStartNotClear, OnLateGameStart;
    static inline Event<> OnLevelWinNotClear;
    static inline Event<int> OnLevelEnd; ///< With the stars.
    /// Just before the reload.
    static inline Event<> OnLevelWin, OnLevelLose;
    /// Why a ride or a level is being left.
    static inline Event<> UIRestartEvent, PlayerCrashedRestart, CloseLevelEvent;
    static inline Event<int> MapChangedEvent;

private:
    void OnFieldsRead() override;
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

    void ReadProgress();
    void LevelEnd(int stars);
    void StoreWin(int stars) const;
    void PartInFinish(float /*unused*/) { PlayerFinished = true; }
    void PlayerCrashed();
    void SendDelayed();
    void DebugReload();

    Shared<Utils::CustomEvents::ScriptableEvent> onLevelRestart, onTransition;
    Ref<SceneObject> gameStuff; ///< The build and ride objects, switched on when a level starts.
    Ref<SceneObject> map;

    bool _waitFade = false; ///< This manager asked for the fade-out.
    static inline bool _faded = false;
    static inline int _buildAttempts = 0; ///< Level starts since the last win or return to the map.
};

} // namespace Game
