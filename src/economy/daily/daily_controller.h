#pragma once

#include "foundation/prelude.h"

namespace Game {

class DayReward;

/// The seven-day pass: one claim for each calendar day, in order. Whether one is open is decided once for each scene.
class DailyController : public Component {
public:
    static constexpr const char* PassDayKey = "PassDay";
    static constexpr const char* LastTimeKey = "LastGameTime";
    static constexpr const char* LastRewardedKey = "LastRewardedDay";

    static void Describe(Table<DailyController> table);

    /// Claims the open cell, if there is one.
    void UI_Get();
    void RegistryReward(Ref<DayReward> reward) { _currentReward = reward; }
    static void SaveNextDay();
    static void SaveDate();

    static inline Ref<DailyController> Instance;
    static inline int CurrentDay = 0;     ///< The days claimed so far, which is the index of the next.
    static inline bool ActiveDay = false; ///< A claim is open.
    static inline Event<int> CurrentDayChangeEvent;

private:
    void OnCreate() override;

    bool debug = false; ///< Opens a claim in every scene.
    Ref<SceneObject> claimButton;
    int page = 0; ///< Of the menu.

    Ref<DayReward> _currentReward;
    bool _waitClose = false;
};

} // namespace Game
