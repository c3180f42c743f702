#pragma once

#include "foundation/prelude.h"

namespace Game::DieLine {

/// Remembers how far the best failed ride of each level got, marks that point on later rides, and celebrates
/// when it is passed. Records are progress values: 0 for none, 1 for a level that was won.
class DieLineSpawner {
public:
    /// The current level's record when the ride started.
    static inline float LastProgress = 0;
    static inline Event<> OnNewRecord;

    /// Start-up hook: wires the marker to the game manager for the whole run.
    static void GameLoaded();

    /// Of the current level and world.
    static float GetLastRecord();
    static void SaveLastRecord(float progress);

private:
    static void SpawnDieStone();
    static void PlaceMarker();
    static void OnProgressChanged(float progress);
    static void ShowCanvas();
    static void ResetAnim();
    static void LoseLevel();
    static void OnLevelWin() { SaveLastRecord(1); }

    static inline Ref<SceneObject> _recordObject;
    static inline bool _waitShow = false;
};

} // namespace Game::DieLine
