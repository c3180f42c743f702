#pragma once

#include "foundation/prelude.h"
#include "telemetry/construct_anal.h"

namespace Engine {
class Label;
}

namespace Game {

/// Helps a player who keeps losing a level: first it offers money for a video, later a shield for the next rides.
class MoneyReward : public Component {
public:
    static void Describe(Table<MoneyReward> table);

    void UI_ShowReward();
    void UI_ShowRewardBall();

    /// The losses of a level index, in all worlds together.
    static int LoseCount(int levelId);
    /// Takes the shield off the level that it was taken for.
    static void ForgetShield();
    static void ActivateChit(bool on);

    /// Shield mode: no joint breaks and nothing shatters.
    static inline bool UseChit = false;
    static inline Event<bool> OnUseChit;
    static inline Event<ConstructAnal::Reason> UsedShield;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void Lose();
    bool IsShieldFree() const;
    void TakeShield(ConstructAnal::Reason reason);

    bool FreeFirstShield = false; ///< The first shield ever taken costs no video.
    int showAfter = 0;            ///< Losses from which the money offer shows.
    int showAfterBall = 0;        ///< Losses from which the shield offer takes its place.
    Ref<SceneObject> moneyReward, ballReward;
    Ref<Label> moneyText;
    std::string textFormat;
    EventList OnFreeShield, OnEndFreeShield;
    std::string remoteIncrementKey; ///< The remote value by which the offer grows with each level reached.

    int _loseCount = 0;
    int _moneyReward = 0;
    int _incrementPerLevel = 0;
};

} // namespace Game
